#pragma once
#include <string>

#include "core/ApplicationInterfaces/WindowsOnly.h"
#include "core/graphic/Color.h"
#include "core/graphic/Figure.h"
#include "core/graphic/Rectangle.h"

namespace Stimora {

class APIImageProperties;
class Matrix;

// A raster image that owns its pixels: grey, RGB or RGBA components, each a byte or a float.
// Rows are stored bottom-up and every row is padded to a multiple of 4 bytes, which is how
// OpenGL's pixel and texture transfers read and write them, so the buffer goes to OpenGL as it
// is. An image can be cached as a texture of the GL context current at the time, and of each
// canvas's context in turn (cache is defined by each platform layer); drawing it on a canvas
// where it has one is then one textured quad.
//
// Pixel coordinates: x counts columns from the left, y rows from the top, both from 0.
class Image : public virtual Figure {
public:
    enum PixelComponentsCnt { GRAY = 0, RGB = 1, RGBA = 2 };
    enum PixelComponentsPrecision { BYTE = 0, FLOAT = 1 };

    typedef void (*PIXEL_WRITER)(const Image& image, int x, int y, const Color& color);
    typedef void (*ALPHA_WRITER)(const Image& image, int x, int y, double alpha);
    typedef Color (*PIXEL_READER)(const Image& image, int x, int y);

    static const int PixCompSize_[3];  // components per pixel, by PixelComponentsCnt
    static const int PixPrecSize_[2];  // bytes per component, by PixelComponentsPrecision
    static const int lineBytesAlingnment_;
    // The largest buffer an image holds, in bytes: every count of the buffer fits an int.
    static const long long bitmapBytesLimit_;
    // Whether an image of this size and format, its rows padded, stays within that limit;
    // counted without overflow for any size.
    static bool holds(long long width, long long height, PixelComponentsCnt comp, PixelComponentsPrecision prec);

    APIImageProperties* api;  // owned; exists while the image has pixels
    int width;
    int height;
    PixelComponentsCnt pixcomp;
    PixelComponentsPrecision pixprec;
    Rectangle localarea;  // (0, 0, width - 1, height - 1)
    Rectangle area;       // where the image stands on a target: its left and top place it
    bool allocated;
    bool cached;
    float* bitmapf;           // the buffer of a FLOAT image
    unsigned char* bitmapub;  // the buffer of a BYTE image
    int pixBytes;
    int lineBytes;    // a row with its padding
    int bitmapBytes;  // lineBytes × height
    int lineValue;    // buffer elements per row
    int bitmapSize;   // buffer elements
    PIXEL_WRITER pixFn;        // blends
    PIXEL_WRITER pixDirectFn;  // replaces
    ALPHA_WRITER pixAlphaFn;
    PIXEL_READER getpixFn;

    // Empty: no pixels, 0 × 0.
    Image();
    Image(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec);
    Image(long width, long height, PixelComponentsPrecision prec);
    Image(const Rectangle& r, PixelComponentsCnt comp, PixelComponentsPrecision prec);
    Image(const Rectangle& r, PixelComponentsPrecision prec);
    // The picture of a PNG file (see load).
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::Image(std::string)")
    explicit Image(std::string name);
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::Image(const char*)")
    explicit Image(const char* name);
    // Deep copies, never cached: no two images share pixels or a texture.
    Image(const Image& source);
    Image& operator=(const Image& source);
    Image dup() const;
    ~Image() override;

    // A black image of this size and format (every pixel (0, 0, 0, 1)). An image that has pixels
    // refuses until it is released; any other refusal leaves the image empty, 0 × 0.
    Image& set(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec);
    Image& set(long width, long height, PixelComponentsPrecision prec);
    // The rectangle's inclusive width and height, truncated.
    Image& set(const Rectangle& r, PixelComponentsCnt comp, PixelComponentsPrecision prec);
    Image& set(const Rectangle& r, PixelComponentsPrecision prec);
    // Uncaches, then gives up the pixels and the platform object.
    void release();
    // Frees the pixels and the platform object and forgets the size and format; callers uncache
    // first.
    void releasebitmap();
    bool hasInstance() const;
    // The first element of the buffer; refuses an image without pixels.
    void* getBitmapPtr() const;
    // On: uploads the pixels as a texture of the current GL context, or refreshes the one this
    // image has there, leaving its textures in other contexts as they are; where a texture cannot
    // be made the image is drawn from its pixels. Off: deletes every texture of the image, each
    // in its own context. Defined by each platform layer.
    Image& cache(bool on);

    // Blends the colour over the pixel by its alpha (grey images store red alone).
    Image& pix(int x, int y, const Color& color);
    // The alpha component alone; grey and RGB images have none and keep their pixels.
    Image& alpha(int x, int y, double a);
    Color getPix(int x, int y) const;
    // Every pixel replaced by the colour.
    Image& clear(const Color& color);

    // Row y of source (counted from the top) into row y of target, of the same format and at
    // least as large.
    static void copyRow(const Image& source, Image& target, int y);

    // Drawing and placing: the pixels stay as they are; only area moves.
    virtual Image& draw(double x, double y, Drawable& target);
    Image& draw(Drawable& target) override;
    virtual Image& draw(double alpha, Drawable& target);
    Image& draw(double x, double y);
    Image& draw();
    Point getDatum() const override;  // the centre of area
    Image& setDatum(const Point& p) override;  // area's top-left corner to the point
    virtual Image& centering(const Drawable& target);
    virtual Image& centering(const Figure& other);
    Image& centering(const Point& p) override;
    virtual Image& centering(double x, double y, double z);
    virtual Image& move_to(double x, double y, double z);
    Image& shift(double dx, double dy, double dz) override;
    virtual int getWidth() const;
    virtual int getHeight() const;
    virtual double getHcenter() const;  // width / 2 in whole pixels, less a half: 5 gives 1.5
    virtual double getVcenter() const;
    virtual Point getCenter() const;
    double getLeft() const;
    double getTop() const;
    double getRight() const;
    double getBottom() const;

    // Drawing into the pixels, through the blending writer. Coordinates are rounded to whole
    // pixels; whatever falls outside the image is left out.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::line")
    void line(double x1, double y1, double x2, double y2, const Color& c);  // both ends included
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::line")
    void line(const Point& p1, const Point& p2, const Color& c);
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::oval")
    void oval(const Rectangle& r, const Color& c);  // the filled ellipse inscribed in r
    // The part of r inside the image; a rectangle wholly outside ends with the out-of-bound
    // refusal.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::rect")
    void rect(const Rectangle& r, const Color& c);

    // Element (i, j) of a matrix, counted from 1, is the pixel (j - 1, i - 1). The matrices hold
    // intensities; the image holds them calibrated. An image without pixels takes the matrix's
    // size (a byte image of the matrices' layout); one that has pixels must have that size.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::from")
    void from(const Matrix& gray);
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::from")
    void from(const Matrix& r, const Matrix& g, const Matrix& b);
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::from")
    void from(const Matrix& r, const Matrix& g, const Matrix& b, const Matrix& a);
    // The reverse, for a grey, RGB or RGBA image; matrices without storage are given the
    // image's size.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::to")
    void to(Matrix& gray) const;
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::to")
    void to(Matrix& r, Matrix& g, Matrix& b) const;
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::to")
    void to(Matrix& r, Matrix& g, Matrix& b, Matrix& a) const;

    // Each value replaced by how much brighter it is than other's, magnified 16 times, so that
    // small differences show; the two images must have one format and size.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::difference")
    Image& difference(const Image& other);

    // The pixels of source (clipped to this image) blended into target_area of target (clipped
    // to target); both must come to the same size.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::to")
    void to(const Rectangle& source, Image& target, Rectangle target_area) const;
    // Target becomes a copy of the region, in this image's format.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::to")
    void to(const Rectangle& source, Image& target) const;

    // Another pixel layout with the same values; size, precision and place stay.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::convert")
    Image& convert(PixelComponentsCnt comp);
    // On: the stored values are taken as intensities and calibrated. Off: the reverse.
    STIMORA_WINDOWS_ONLY_IMAGE_OPERATIONS("Stimora::Image::convertColorCalibration")
    Image& convertColorCalibration(bool on);

    // PNG files; the name goes through the path macros and must end in ".png". Under the
    // software calibrations the file holds intensities.
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::load")
    void load(std::string name);
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::load")
    void load(const char* name);
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::save")
    void save(std::string name);
    STIMORA_WINDOWS_ONLY_PNG_FILES("Stimora::Image::save")
    void save(const char* name);

private:
    void copyFrom(const Image& source);
    void copyFieldsAndPixels(const Image& source);
    void allocate(long width, long height, PixelComponentsCnt comp, PixelComponentsPrecision prec);
    void remake(PixelComponentsCnt comp, Color (*conversion)(const Color& stored));
};

}  // namespace Stimora
