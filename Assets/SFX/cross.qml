HitEffect { address: "Assets/SFX/cross.png" }
