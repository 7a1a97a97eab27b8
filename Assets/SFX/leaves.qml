HitEffect { address: "Assets/SFX/leaves.png"; spin: 170 }
