HitEffect { address: "Assets/SFX/fire.png"; rise: 46 }
