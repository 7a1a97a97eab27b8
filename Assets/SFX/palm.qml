HitEffect { address: "Assets/SFX/palm.png" }
