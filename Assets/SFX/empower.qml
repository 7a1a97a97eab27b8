HitEffect { address: "Assets/SFX/empower.png"; rise: 46 }
