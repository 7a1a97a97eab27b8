HitEffect { address: "Assets/SFX/shield.png" }
