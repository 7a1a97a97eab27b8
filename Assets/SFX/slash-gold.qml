HitEffect { address: "Assets/SFX/slash-gold.png"; spin: 28 }
