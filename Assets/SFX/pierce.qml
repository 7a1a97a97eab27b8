HitEffect { address: "Assets/SFX/pierce.png" }
