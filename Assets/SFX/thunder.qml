HitEffect { address: "Assets/SFX/thunder.png" }
