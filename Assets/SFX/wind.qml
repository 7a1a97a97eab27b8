HitEffect { address: "Assets/SFX/wind.png"; spin: 170 }
