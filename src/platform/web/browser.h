// What the page's libraries in this folder offer to the C++ side, each under the name of its file. Colours are
// 0xRRGGBB; texts are UTF-8 with their length.
#pragma once

#include <cstddef>
#include <typeinfo>

extern "C" {

// start.js, with failure.js
// Calls `on_step` once for every refresh of the display, with the time in milliseconds, and `on_paint` after it when
// it returns true. A failure in `on_step` or in input stops the game for good, and the page says so: what the game
// held may be half changed. A failure in `on_paint` is tried again, whole, at the next refresh, but not for long.
void browser_start(bool (*on_step)(double), void (*on_paint)(), void (*on_pointer)(int change, double x, double y),
                   void (*on_key)(const char* name));
// The value of a parameter of the page's address, or null. The caller frees it, as it does a stored file.
char* browser_parameter(const char* name);
double browser_random();
int browser_day_of_month();
void browser_open_link(const char* address);

// saves.js
// The files are read before the program starts, and a read gives what was last written, stored or not.
char* browser_read_file(const char* name);
// Stores the file after the call returns. False where an earlier write has failed to be stored since the last
// success, which this one tries again; where the files are in local storage, false where this one failed.
bool browser_write_file(const char* name, const char* content, std::size_t length);
// After a write that said false: the name of a file whose storing failed, the earliest, or null where the write
// answered for itself. The caller frees it.
char* browser_failing_file();
// Moves a stored file to a name that no file has. Answers 0 where that could not be done, 2 where the name is taken.
enum class KeptAside { no = 0, yes = 1, name_taken = 2 };
KeptAside browser_keep_aside(const char* name, const char* aside);
// Whether the database holds the game, as local storage's note says, but did not answer the start or refused it.
bool browser_saves_out_of_reach();

// canvas.js
// Fits the canvas to the page. True when what it shows must be painted anew: it was resized and so cleared, or a
// picture or a font has arrived since.
bool browser_fit();
double browser_canvas_width();  // in pixels
double browser_canvas_height();
// Until browser_end_area, draws only inside this rectangle of pixels, which it fills with the background first.
void browser_begin_area(double x, double y, double width, double height, int background);
void browser_end_area();
void browser_draw_rect(double x, double y, double width, double height, int colour, double opacity);
void browser_draw_line(double x1, double y1, double x2, double y2, double width, int colour, double opacity);
void browser_load_font(const char* file);
void browser_set_font(const char* file, double size);
double browser_text_width(const char* text, std::size_t length);
void browser_draw_text(const char* text, std::size_t length, double x, double baseline, double width, int colour,
                       double opacity);

// pictures.js
// Fetches a picture at the first press and keeps it.
void browser_prepare_picture(const char* file);
// Keeps a picture that is on the screen but not drawn again, and its copy, from being dropped as unused.
void browser_keep_picture(const char* file, double x, double y, double width, double height, double angle, int tint);
// After the pictures drawn and kept: what the page keeps for pictures no longer on the screen may go.
void browser_end_painting();
void browser_draw_picture(const char* file, double x, double y, double width, double height, double angle, int tint,
                          double opacity);

// sound.js
// Fetches an effect once sound has started, so that it is there when it is wanted.
void browser_prepare_sound(const char* file);
void browser_play_sound(const char* file, double gain, bool looping, bool keep);
void browser_set_gain(const char* file, double gain);
void browser_stop_sound(const char* file);

// What the C++ side offers failure.js: the message of a C++ exception that stopped the game, from the address that
// the browser gets in its place and the type thrown. The caller frees it.
char* orvane_exception_message(const std::type_info* type, void* thrown);

}  // extern "C"
