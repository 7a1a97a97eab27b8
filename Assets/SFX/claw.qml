HitEffect { address: "Assets/SFX/claw.png" }
