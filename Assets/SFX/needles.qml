HitEffect { address: "Assets/SFX/needles.png" }
