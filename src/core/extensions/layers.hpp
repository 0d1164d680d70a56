#pragma once
// Layers: the program's physics layers by name, looked up on every read
// (-1 when the layer table has no such name).
namespace Helper {

class Layers {
public:
    static int DefaultLayer();               // "Default"
    static int BulletLayer();                // "Bullet"
    static int EnemyLayer();                 // "Enemy"
    static int OcclusionObjectLayer();       // "OcclusionObject"
    static int Bullet();                     // "Bullet"
    static int EnemyBullet();                // "EnemyBullet"
    static int Weapon();                     // "Weapon"
    static int GroundObjectLayer();          // "GroundObejct", as the program spells it
    static int BlackoutLayer();              // "Blackout"
    static int ShowSilhouetteBehindLayer();  // "ShowSilhouetteBehind"
    static int OnlyPlayerCollisionLayer();   // "OnlyPlayerCollision"
    static int Player();                     // "Player"
};

}  // namespace Helper
