#pragma once
// The device screen's size in pixels. Headless it is a portrait phone of
// 1080 x 1920 until the front end or a test sets it.
namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    // Sizes below 1 pixel are taken as 1.
    static void SetResolution(int width, int height);
};

}  // namespace Engine
