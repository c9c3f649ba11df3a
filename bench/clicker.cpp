// Clicks at random on an X display, as a player who tries everything would: mostly taps, some held, some drags, with
// pauses between them that are mostly short and sometimes long enough for an animation to end. The clicks go through
// the X server's test extension, so that the game takes them as it takes the mouse.
//
//   clicker WIDTH HEIGHT SECONDS SEED      clicks within WIDTHxHEIGHT from the top left of the display in $DISPLAY

#include <X11/Xlib.h>
#include <fmt/core.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

// The test extension's own header is not among the packages we build with; these are its two calls that we use.
extern "C" {
int XTestFakeMotionEvent(Display* display, int screen, int x, int y, unsigned long delay);
int XTestFakeButtonEvent(Display* display, unsigned int button, Bool pressed, unsigned long delay);
}

namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr double kTaps = 0.75;
constexpr double kHolds = 0.85;
constexpr double kLongPauses = 0.15;

class Clicker {
public:
    Clicker(Display* display, int width, int height, unsigned seed)
        : _display(display), _width(width), _height(height), _generator(seed) {}

    void play(std::chrono::duration<double> length) {
        for (const auto end = Steady::now() + length; Steady::now() < end;) {
            const double gesture = chance();
            const int x = place(_width);
            const int y = place(_height);
            if (gesture < kTaps) {
                press(x, y, 50ms);
            } else if (gesture < kHolds) {
                press(x, y, 1400ms * chance());
            } else {
                drag(x, y, place(_width), place(_height));
            }
            std::this_thread::sleep_for((chance() < kLongPauses ? 3000ms : 400ms) * chance());
            ++_gestures;
        }
    }

    int gestures() const { return _gestures; }

private:
    double chance() { return std::uniform_real_distribution<double>(0, 1)(_generator); }
    int place(int side) { return std::uniform_int_distribution<int>(0, side - 1)(_generator); }

    void moveTo(int x, int y) {
        XTestFakeMotionEvent(_display, -1, x, y, CurrentTime);
        XFlush(_display);
    }

    void button(bool pressed) {
        XTestFakeButtonEvent(_display, Button1, pressed ? True : False, CurrentTime);
        XFlush(_display);
    }

    void press(int x, int y, std::chrono::duration<double> held) {
        moveTo(x, y);
        button(true);
        std::this_thread::sleep_for(held);
        button(false);
    }

    void drag(int fromX, int fromY, int toX, int toY) {
        constexpr int kSteps = 20;
        moveTo(fromX, fromY);
        button(true);
        for (int step = 1; step <= kSteps; ++step) {
            std::this_thread::sleep_for(16ms);
            moveTo(fromX + (toX - fromX) * step / kSteps, fromY + (toY - fromY) * step / kSteps);
        }
        button(false);
    }

    Display* _display;
    int _width;
    int _height;
    std::mt19937 _generator;
    int _gestures = 0;
};

}  // namespace

int main(int count, char** words) {
    if (count != 5) {
        fmt::print(stderr, "usage: clicker WIDTH HEIGHT SECONDS SEED\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* named = std::getenv("DISPLAY");
        fmt::print(stderr, "clicker: cannot open the display \"{}\"\n", named ? named : "");
        return 1;
    }
    Clicker clicker(display, std::stoi(words[1]), std::stoi(words[2]), static_cast<unsigned>(std::stoul(words[4])));
    clicker.play(std::chrono::duration<double>(std::stod(words[3])));
    fmt::print("{} gestures\n", clicker.gestures());
    XCloseDisplay(display);
}
