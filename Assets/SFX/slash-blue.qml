HitEffect { address: "Assets/SFX/slash-blue.png"; spin: 28 }
