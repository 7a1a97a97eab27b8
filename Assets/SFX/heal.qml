HitEffect { address: "Assets/SFX/heal.png"; rise: 46 }
