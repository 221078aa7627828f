// The 2D drawing layer over OpenGL: the display, the global draw state, images with frames and a
// handle point, pixmaps, image fonts, primitives, text, the textured-line batch and the back
// buffer grab. One OpenGL context lives for the whole run, so images and fonts loaded under one
// display still draw on the next.
//
// Every resource handle (TImage, TPixmap, TImageFont) may be empty; every function accepts an
// empty handle and then does nothing (or gives 0). Drawing before a display is open does nothing.
// Quads are batched: consecutive draws with the same texture and blend mode reach the GPU in one
// call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TImageData;
struct TPixmapData;
struct TImageFontData;

// An image: one or more frames of equal size and a handle point. Shared; freed with its last copy.
using TImage = std::shared_ptr<TImageData>;
// Pixels in memory (32-bit ARGB), not drawable until made into an image.
using TPixmap = std::shared_ptr<TPixmapData>;
// A TrueType font rasterised at one pixel size.
using TImageFont = std::shared_ptr<TImageFontData>;

// ---- start-up ----

// Readies the drawing layer and its PNG, JPEG and BMP loaders; runs once, opens no window.
void StartDrawLayer();

// Readies the FreeType font loader; runs once.
void StartImageFonts();

// Readies the textured-line facility; runs once.
void StartTexturedLines();

// ---- the display ----

// Display flags; a back buffer is always there.
inline constexpr int kGraphicsBackBuffer = 2;
inline constexpr int kGraphicsAlphaBuffer = 4;

// Sets the flags added to every later display's own flags (the OpenGL driver is the only one).
void SetGraphicsDriver(int default_flags);

// Closes the open display, then opens one: a window of width x height when depth is 0, else the
// full screen at that depth; hertz paces Flip(-1) (0 leaves the pace to the display). Images and
// fonts stay valid. The window is titled with AppTitle(). False when nothing could be opened.
bool Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);

// Closes the open display (the OpenGL context and every image stay).
void EndGraphics();

// True while a display is open.
bool GraphicsOpen();

// The open display's size in pixels, or 0.
int GraphicsWidth();
int GraphicsHeight();

struct TGraphicsMode {
  int width = 0;
  int height = 0;
  int depth = 0;
  int hertz = 0;
};

// The display modes of the main screen, fetched once and then the same list on every call
// (asked again only while it is empty).
std::vector<TGraphicsMode> GraphicsModes();

// Replaces the list that GraphicsModes gives (tests; an empty list asks the driver again).
void SetGraphicsModes(std::vector<TGraphicsMode> modes);

// Clears the current viewport to the clear colour, fully opaque.
void Cls();

// Maps width x height units onto the whole display for everything drawn from now on (x to the
// right, y down, from the top-left corner); the viewport stays in display pixels. A new display or
// a change of the window's size maps the display's own size again. Nothing for a size below 1.
void SetVirtualResolution(int width, int height);

// Shows the back buffer and handles pending window and input events. sync -1 paces flips to the
// display's rate (each due 1/hertz after the last, the remainder carried; a late flip is not
// made up); 1 waits for the vertical blank, falling back to that pacing where the driver cannot;
// 0 does not wait.
void Flip(int sync = -1);

// Runs the hook at the start of every Flip, before the frame is shown, so that a test can look
// at or grab a frame that a loop of the game drew (nullptr removes it).
void SetFlipHook(std::function<void()> hook);

// The number of draw calls that reached the GPU in the last flipped frame (0 without a window).
int DrawCallsLastFrame();

// ---- the draw state ----

// Blend modes: 1 mask (no blending, only pixels of alpha >= 0.5), 2 solid, 3 alpha, 4 light
// (source times its alpha added), 5 shade (source times destination); any other acts as solid.
inline constexpr int kMaskBlend = 1;
inline constexpr int kSolidBlend = 2;
inline constexpr int kAlphaBlend = 3;
inline constexpr int kLightBlend = 4;
inline constexpr int kShadeBlend = 5;

// The colour that tints everything drawn, each channel 0-255 (clamped); white at first.
void SetColor(int red, int green, int blue);
void GetColor(int& red, int& green, int& blue);
// The colour Cls clears to; black at first.
void SetClsColor(int red, int green, int blue);
void GetClsColor(int& red, int& green, int& blue);
// The opacity of everything drawn, clamped to [0, 1]; 1 at first.
void SetAlpha(float alpha);
float GetAlpha();
// The blend mode (see above); solid at first.
void SetBlend(int blend);
int GetBlend();
// The rotation of images, text and shapes, in degrees clockwise on the screen; 0 at first.
void SetRotation(float degrees);
float GetRotation();
// The scale of images, text and shapes; (1, 1) at first.
void SetScale(float scale_x, float scale_y);
void GetScale(float& scale_x, float& scale_y);
// Added to the position of everything drawn; (0, 0) at first.
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
// The clip rectangle in display pixels (not moved by the origin); each display starts with all of
// itself.
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
// The colour that images without alpha lose (made transparent) when loaded masked; black at first.
void SetMaskColor(int red, int green, int blue);
void GetMaskColor(int& red, int& green, int& blue);
// Makes the font current for text; an empty one selects the built-in font.
void SetImageFont(const TImageFont& font);
// The current font (empty for the built-in font).
TImageFont GetImageFont();

// ---- images ----

// Image flags: 1 masked (mask colour made transparent in images without alpha), 2 filtered
// (smoothed when scaled or rotated), 4 mipmapped. -1 stands for the default, masked and filtered.
inline constexpr int kMaskedImage = 1;
inline constexpr int kFilteredImage = 2;
inline constexpr int kMipmappedImage = 4;
inline constexpr int kDefaultImageFlags = -1;

// A PNG, JPEG or BMP file (or "incbin::" name) as a one-frame image; empty when it cannot be read.
TImage LoadImage(const std::string& path, int flags = kDefaultImageFlags);

// The picture cut into cells of cell_width x cell_height, row by row; count cells from first on
// become the frames. Empty when the file cannot be read or holds too few cells.
TImage LoadAnimImage(const std::string& path, int cell_width, int cell_height, int first, int count,
                     int flags = kDefaultImageFlags);

// An image of transparent black frames; empty for a size below 1.
TImage CreateImage(int width, int height, int frames = 1, int flags = kDefaultImageFlags);

// An image made from a copy of a pixmap's pixels (no mask is applied); empty for an empty pixmap.
TImage LoadImageFromPixmap(const TPixmap& pixmap, int flags = kDefaultImageFlags);

// The pixels of a frame for reading and writing; the changes show after UnlockImage. Empty for
// a missing frame.
TPixmap LockImage(const TImage& image, int frame = 0);
void UnlockImage(const TImage& image, int frame = 0);

// Frame size in pixels and frame count, or 0.
int ImageWidth(const TImage& image);
int ImageHeight(const TImage& image);
int ImageFrames(const TImage& image);

// The handle point, in image pixels from the top-left corner (where it starts).
void SetImageHandle(const TImage& image, float x, float y);
// Puts the handle at the centre (half the width and height, fractions kept).
void MidHandleImage(const TImage& image);
float ImageXHandle(const TImage& image);
float ImageYHandle(const TImage& image);

// Draws a frame with its handle at (x, y), scaled and rotated about the handle, tinted by the
// colour and alpha. A missing image or frame draws nothing.
void DrawImage(const TImage& image, float x, float y, int frame = 0);

// Draws a frame stretched to width x height at (x, y) (the handle scaled with it).
void DrawImageRect(const TImage& image, float x, float y, float width, float height, int frame = 0);

// Draws the part (sx, sy, sw, sh) of a frame, in its pixels, stretched to width x height at
// (x, y); a negative sw or sh mirrors it.
void DrawSubImageRect(const TImage& image, float x, float y, float width, float height, float sx,
                      float sy, float sw, float sh, int frame = 0);

// ---- primitives (scaled and rotated about their first point) ----

// A one-pixel line; its last pixel is drawn unless last_pixel is false.
void DrawLine(float x1, float y1, float x2, float y2, bool last_pixel = true);
// A filled rectangle.
void DrawRect(float x, float y, float width, float height);
// A filled oval inside the rectangle.
void DrawOval(float x, float y, float width, float height);
// One pixel.
void Plot(float x, float y);

// ---- text ----

// Font styles: 4 smooth (filtered glyphs with a one-pixel transparent border, mipmapped).
inline constexpr int kSmoothFont = 4;

// A TrueType file (or "incbin::" name) at a pixel size (the em height, brought into 1 to 512);
// empty when it is missing or not a font.
TImageFont LoadImageFont(const std::string& path, int size, int style = kSmoothFont);

// Draws UTF-8 text with its top-left corner at (x, y) in the current font.
void DrawText(const std::string& text, float x, float y);
// The width and height in pixels of the text in the current font, at scale 1.
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);

// ---- the textured-line batch (glow lines) ----

// Begins a batch of textured lines.
void BeginTexturedLines();
// A band reaching width pixels to each side of the segment (x1, y1)-(x2, y2), and width beyond
// each end when caps is 1. The frame spans the band edge to edge; its centre column is stretched
// along the segment and each cap runs from the centre column to the frame's edge. argb1 and argb2
// (alpha in the highest byte) tint the start and the end. The blend mode applies; colour, alpha,
// rotation and scale do not. flag is kept for callers and has no effect.
void DrawTexturedLine(const TImage& image, int frame, float x1, float y1, uint32_t argb1, float x2,
                      float y2, uint32_t argb2, float width, int caps, int flag);
// Ends the batch.
void EndTexturedLines();

// ---- pixmaps ----

// A pixmap of transparent black; empty for a size below 1.
TPixmap CreatePixmap(int width, int height);
// A PNG file (or "incbin::" name) as a pixmap; empty when it cannot be read.
TPixmap LoadPixmapPNG(const std::string& path);
// A PNG, JPEG or BMP file as a pixmap; empty when it cannot be read.
TPixmap LoadPixmap(const std::string& path);
// Size in pixels, or 0.
int PixmapWidth(const TPixmap& pixmap);
int PixmapHeight(const TPixmap& pixmap);
// True when the file it came from had an alpha channel (or it was made in memory).
bool PixmapHasAlpha(const TPixmap& pixmap);
// A pixel as 0xAARRGGBB; 0 outside the pixmap.
uint32_t ReadPixel(const TPixmap& pixmap, int x, int y);
// Sets a pixel (0xAARRGGBB); nothing outside the pixmap.
void WritePixel(const TPixmap& pixmap, int x, int y, uint32_t argb);
// Writes a PNG file (with alpha); false when it cannot be written.
bool SavePixmapPNG(const TPixmap& pixmap, const std::string& path);

// The back buffer's pixels in the rectangle (display pixels, fully opaque); empty without a
// window or for an empty rectangle.
TPixmap GrabPixmap(int x, int y, int width, int height);

// ---- a display without a window, for tests of the code above ----

enum class DrawOp {
  kCls,
  kImage,
  kImageRect,
  kSubImageRect,
  kLine,
  kRect,
  kOval,
  kPlot,
  kText,
  kTexturedLine,
  kFlip
};

// The draw state at the time of a call.
struct TDrawState {
  int red = 255, green = 255, blue = 255;
  float alpha = 1;
  int blend = kSolidBlend;
  float rotation = 0;
  float scale_x = 1, scale_y = 1;
  float origin_x = 0, origin_y = 0;
  int viewport_x = 0, viewport_y = 0, viewport_w = 0, viewport_h = 0;
  TImageFont font;
};

// One draw call as it was made: positions and sizes as passed (a line's or textured line's end in
// x2, y2; a sub-rectangle's source in sx, sy, sw, sh).
struct TDrawRecord {
  DrawOp op = DrawOp::kCls;
  float x = 0, y = 0, x2 = 0, y2 = 0, width = 0, height = 0;
  float sx = 0, sy = 0, sw = 0, sh = 0;
  int frame = 0;
  const TImageData* image = nullptr;
  std::string text;
  uint32_t argb1 = 0, argb2 = 0;
  TDrawState state;
};

// While on, Graphics opens a display without a window: images, pixmaps and fonts still load and
// measure, nothing is drawn, and every draw call (and flip, still paced) is kept in DrawRecords().
void SetHeadlessDisplay(bool on);
bool HeadlessDisplay();
const std::vector<TDrawRecord>& DrawRecords();
void ClearDrawRecords();
