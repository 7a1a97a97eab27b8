HitEffect { address: "Assets/SFX/quake.png" }
