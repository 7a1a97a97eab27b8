HitEffect { address: "Assets/SFX/hit-blue-1.png" }
