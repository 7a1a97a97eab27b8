HitEffect { address: "Assets/SFX/poison.png"; rise: 46 }
