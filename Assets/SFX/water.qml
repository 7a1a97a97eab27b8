HitEffect { address: "Assets/SFX/water.png"; spin: 170 }
