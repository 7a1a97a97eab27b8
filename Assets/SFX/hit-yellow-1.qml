HitEffect { address: "Assets/SFX/hit-yellow-1.png" }
