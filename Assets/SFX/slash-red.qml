HitEffect { address: "Assets/SFX/slash-red.png"; spin: 28 }
