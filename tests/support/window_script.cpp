/*
 * Turns a blank-separated script into direct handler calls and finds which image control's picture
 * the picture area shows. run_script reads tokens in order, records shown_index after each tick
 * only, and throws on a token it does not know.
 */
#include "window_script.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Button and shift are always 0; stof throws on text that is not a number.
void move_to(Zidade_Dudiz& window, const std::string& coordinates) {
    std::int16_t button = 0;
    std::int16_t shift = 0;
    const auto comma = coordinates.find(',');
    float x = std::stof(coordinates.substr(0, comma));
    float y = std::stof(coordinates.substr(comma + 1));
    window.Picture1_MouseMove(button, shift, x, y);
}

void type(Zidade_Dudiz& window, char character) {
    // Going through unsigned char gives characters above 127 codes 128 to 255 instead of negative
    // ones.
    std::int16_t code = static_cast<unsigned char>(character);
    window.Picture1_KeyPress(code);
}

}  // namespace

// Pictures are matched by equality with each image's picture, the first match winning; no match
// gives -1.
int shown_index(const Zidade_Dudiz& window) {
    for (std::int16_t i = 0; i < window.Image1.count(); ++i) {
        if (window.Picture1.picture() == window.Image1(i).picture()) {
            return i;
        }
    }
    return -1;
}

std::vector<int> run_script(Zidade_Dudiz& window, std::string_view script) {
    std::vector<int> shown;
    std::istringstream tokens{std::string(script)};
    for (std::string token; tokens >> token;) {
        if (token == "t") {
            window.Timer1_Timer();
            shown.push_back(shown_index(window));
        } else if (token == "space") {
            type(window, ' ');
        } else if (token == "c") {
            window.Picture1_Click();
        } else if (token.size() == 2 && token[0] == 'k') {
            // "space" is tested first because a blank cannot appear inside a blank-separated k
            // token.
            type(window, token[1]);
        } else if (token[0] == 'm') {
            move_to(window, token.substr(1));
        } else {
            throw std::invalid_argument("unknown script token " + token);
        }
    }
    return shown;
}
