#include <vector>

#include "core/ApplicationInterfaces/Exception.h"
#include "core/graphic/Image.h"
#include "core/math/Matrix.h"

namespace Stimora {

namespace {

// The matrices of one picture, one a colour component, in the order red, green, blue, alpha
// (grey: one).
typedef std::vector<const Matrix*> COMPONENTS;
typedef std::vector<Matrix*> TARGETS;

void requireOneSize(const Image& image, const COMPONENTS& components) {
    for (const Matrix* m : components) {
        if (!m->sameSize(*components.front())) {
            throw Exception(typeid(image), "Format Error", "Matrix sizes are defferent between each color.");
        }
    }
}

bool sizeDiffers(const Image& image, const Matrix& m) {
    return image.width != m.getCols() || image.height != m.getRows();
}

// The values are intensities, calibrated into the pixels; they are stored as they come, not
// blended over the image, so that an alpha matrix reaches the image as it stands.
void fromMatrices(Image& image, Image::PixelComponentsCnt comp, const COMPONENTS& components) {
    requireOneSize(image, components);
    const Matrix& shape = *components.front();
    if (sizeDiffers(image, shape)) {
        if (image.allocated) throw Exception(typeid(image), "Memory Error", "Image has been allocated.");
        image.set(shape.getCols(), shape.getRows(), comp, Image::BYTE);
    }
    double v[4] = {0, 0, 0, 1};
    for (int i = 1; i <= shape.getRows(); ++i) {
        for (int j = 1; j <= shape.getCols(); ++j) {
            for (size_t k = 0; k < components.size(); ++k) v[k] = (*components[k])(i, j);
            const Color c = components.size() == 1 ? Color(v[0]) : Color(v[0], v[1], v[2], v[3]);
            image.pixDirectFn(image, j - 1, i - 1, c);
        }
    }
}

// The pixels' intensities, read back through the calibration. Matrices without storage are
// given the image's size; a matrix that has storage is never resized.
void toMatrices(const Image& image, Image::PixelComponentsCnt comp, const TARGETS& targets) {
    if (image.pixcomp != comp) {
        throw Exception(typeid(image), "Argument Error", "Color types of Image and Matrix were not matched.");
    }
    if (!image.allocated) throw Exception(typeid(image), "Memory Error", "Image had not allocated.");
    requireOneSize(image, COMPONENTS(targets.begin(), targets.end()));
    if (sizeDiffers(image, *targets.front())) {
        for (Matrix* m : targets) {
            if (m->hasInstance()) throw Exception(typeid(image), "Memory Error", "Target matrix has been allocated.");
            m->allocate(image.height, image.width);
        }
    }
    double v[4];
    for (int i = 1; i <= image.height; ++i) {
        for (int j = 1; j <= image.width; ++j) {
            image.getPix(j - 1, i - 1).get(v[0], v[1], v[2], v[3]);
            for (size_t k = 0; k < targets.size(); ++k) (*targets[k])(i, j) = v[k];
        }
    }
}

}  // namespace

void Image::from(const Matrix& gray) { fromMatrices(*this, GRAY, {&gray}); }

void Image::from(const Matrix& r, const Matrix& g, const Matrix& b) { fromMatrices(*this, RGB, {&r, &g, &b}); }

void Image::from(const Matrix& r, const Matrix& g, const Matrix& b, const Matrix& a) {
    fromMatrices(*this, RGBA, {&r, &g, &b, &a});
}

void Image::to(Matrix& gray) const { toMatrices(*this, GRAY, {&gray}); }

void Image::to(Matrix& r, Matrix& g, Matrix& b) const { toMatrices(*this, RGB, {&r, &g, &b}); }

void Image::to(Matrix& r, Matrix& g, Matrix& b, Matrix& a) const { toMatrices(*this, RGBA, {&r, &g, &b, &a}); }

}  // namespace Stimora
