HitEffect { address: "Assets/SFX/hit-red-1.png" }
