/*
 * Checks Image::from, which fills an image from one gray matrix or from three or four colour
 * matrices, and Image::to, which writes an image's pixels into such matrices. Element (i, j),
 * counted from 1, is the pixel (j - 1, i - 1). matrixOf and elementsOf turn nested vectors into a
 * Matrix and back, so that expectations can be written as rows. The tests cover sizes and formats
 * taken from the other side, refusals with their exact messages, and, under the SoftwareGamma
 * fixture, matrices that hold intensities rather than device values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/graphic/ImagePicture.h"
#include "core/graphic/ImageTestSupport.h"
#include "core/graphic/SoftwareGamma.h"
#include "core/math/Matrix.h"
#include "stimora.h"

using Stimora::Color;
using Stimora::Image;
using Stimora::Matrix;

namespace {

// Rows of elements, from the top.
Matrix matrixOf(const std::vector<std::vector<double>>& rows) {
    // The size is taken from the first row, so at least one row is needed and every row is assumed
    // to be that long.
    Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) m(static_cast<int>(i + 1), static_cast<int>(j + 1)) = rows[i][j];
    return m;
}

std::vector<std::vector<double>> elementsOf(const Matrix& m) {
    std::vector<std::vector<double>> rows(m.getRows());
    for (int i = 1; i <= m.getRows(); ++i)
        for (int j = 1; j <= m.getCols(); ++j) rows[i - 1].push_back(m(i, j));
    return rows;
}

// The message expected whenever the colour matrices, or a matrix and the image, differ in rows or
// columns.
const char mismatch[] = "Format Error: Matrix sizes are defferent between each color.";

}  // namespace

// Element (i, j) is the pixel (j - 1, i - 1): rows of the matrix are rows of the image.
TEST(ImageFromMatrix, AnEmptyImageTakesTheMatrixSize) {
    Image image;
    // Three rows of two elements give an image 2 wide and 3 high, in GRAY and BYTE.
    image.from(matrixOf({{0, 1}, {0.5, 0}, {0, 0}}));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 3);
    EXPECT_EQ(image.pixcomp, Image::GRAY);
    EXPECT_EQ(image.pixprec, Image::BYTE);
    EXPECT_EQ(picture(image), (std::vector<std::string>{".#", "#.", ".."}));
    // Element (2, 1), value 0.5, is the pixel (0, 1); 0.5 × 255 = 127.5 is stored as 128.
    EXPECT_EQ(bytesAt(image, 0, 1), (std::vector<int>{128}));
}

TEST(ImageFromMatrix, AnImageWithPixelsMustHaveTheMatrixSize) {
    Image other(3, 2, Image::GRAY, Image::BYTE);
    // An image that already has pixels of another size is refused, and the check on the next line
    // shows it left as it was.
    EXPECT_EQ(thrownText([&] { other.from(matrixOf({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}})); }),
              "Memory Error: Image has been allocated.");
    EXPECT_EQ(picture(other), picture(Image(3, 2, Image::GRAY, Image::BYTE)));

    // A matching size is accepted, and the gray value 0.25 goes into red, green and blue alike.
    Image same(2, 1, Image::RGB, Image::FLOAT);  // keeps its format
    same.from(matrixOf({{0.25, 1}}));
    EXPECT_EQ(same.pixprec, Image::FLOAT);
    EXPECT_EQ(describe(same.getPix(0, 0)), describe(Color(0.25, 0.25, 0.25, 1, true)));
}

TEST(ImageFromMatrix, ColourMatricesMakeRgbAndRgbaImages) {
    const Matrix r = matrixOf({{1, 0}}), g = matrixOf({{0, 0.2}}), b = matrixOf({{0, 0.4}});
    Image rgb;
    rgb.from(r, g, b);
    EXPECT_EQ(rgb.pixcomp, Image::RGB);
    // 0.2 × 255 = 51 and 0.4 × 255 = 102.
    EXPECT_EQ(bytesAt(rgb, 1, 0), (std::vector<int>{0, 51, 102}));

    // The alpha matrix reaches the image as it stands: nothing is blended over the new black.
    Image rgba;
    rgba.from(r, g, b, matrixOf({{0.5, 1}}));
    EXPECT_EQ(rgba.pixcomp, Image::RGBA);
    // Alpha 0.5 is stored as 128, while red stays 255 instead of being darkened by a blend.
    EXPECT_EQ(bytesAt(rgba, 0, 0), (std::vector<int>{255, 0, 0, 128}));
}

TEST(ImageFromMatrix, ColourMatricesMustHaveOneSize) {
    const Matrix one = matrixOf({{1, 1}}), taller = matrixOf({{1, 1}, {1, 1}}), wider = matrixOf({{1, 1, 1}});
    Image image;
    EXPECT_EQ(thrownText([&] { image.from(one, taller, one); }), mismatch);
    EXPECT_EQ(thrownText([&] { image.from(one, one, wider); }), mismatch);
    EXPECT_EQ(thrownText([&] { image.from(one, one, one, taller); }), mismatch);
    // None of the three refused calls has left pixels in the image.
    EXPECT_FALSE(image.hasInstance());
}

TEST(ImageToMatrix, MatricesWithoutStorageTakeTheImageSize) {
    Image image(3, 2, Image::RGBA, Image::BYTE);
    image.pixDirectFn(image, 2, 0, deviceColor(255, 51, 0, 102));
    Matrix r, g, b, a;
    // The empty matrices take the image's size of 2 rows by 3 columns; the pixel (2, 0) is element
    // (1, 3), and its bytes 255, 51, 0, 102 read as 1, 0.2, 0, 0.4, while untouched pixels read
    // alpha 1.
    image.to(r, g, b, a);
    EXPECT_EQ(elementsOf(r), (std::vector<std::vector<double>>{{0, 0, 1}, {0, 0, 0}}));
    EXPECT_EQ(elementsOf(g), (std::vector<std::vector<double>>{{0, 0, 0.2}, {0, 0, 0}}));
    EXPECT_EQ(elementsOf(a), (std::vector<std::vector<double>>{{1, 1, 0.4}, {1, 1, 1}}));

    Image gray(1, 2, Image::GRAY, Image::BYTE);
    gray.bitmapub[0] = 255;  // the bottom row
    // A matrix that already has the image's size, 2 rows by 1 column, is accepted.
    Matrix sized(2, 1);
    gray.to(sized);
    EXPECT_EQ(elementsOf(sized), (std::vector<std::vector<double>>{{0}, {1}}));
}

TEST(ImageToMatrix, Refusals) {
    Image rgb(2, 2, Image::RGB, Image::BYTE), empty, emptyGray(1, 1, Image::GRAY, Image::BYTE);
    emptyGray.release();
    Matrix m, other(3, 3), free1, free2;
    // An RGB image refuses one matrix, and it also refuses four, as the next check shows.
    EXPECT_EQ(thrownText([&] { rgb.to(m); }), "Argument Error: Color types of Image and Matrix were not matched.");
    EXPECT_EQ(thrownText([&] { rgb.to(m, free1, free2, other); }),
              "Argument Error: Color types of Image and Matrix were not matched.");
    EXPECT_EQ(thrownText([&] { empty.to(m, free1, free2); }), "Memory Error: Image had not allocated.");
    // An empty matrix next to a 3 × 3 one cannot match the image, so this call ends in the size
    // mismatch.
    EXPECT_EQ(thrownText([&] { rgb.to(m, other, free2); }), mismatch);
    Matrix r(3, 3), g(3, 3), b(3, 3);
    // Matrices that already hold elements are refused and keep their own size; m, used only in
    // refused calls, is still without storage.
    EXPECT_EQ(thrownText([&] { rgb.to(r, g, b); }), "Memory Error: Target matrix has been allocated.");
    EXPECT_EQ(r.getRows(), 3);
    EXPECT_FALSE(m.hasInstance());
}

// The matrices hold intensities: from calibrates them into the pixels and to reads them back.
TEST_F(SoftwareGamma, MatricesHoldIntensities) {
    Image image;
    image.from(matrixOf({{0.25, 1}}));
    EXPECT_EQ(bytesAt(image, 0, 0), (std::vector<int>{128}));
    Matrix back;
    image.to(back);
    // Reading back squares the stored byte, so it returns (128 / 255)² rather than the 0.25 that
    // went in.
    EXPECT_DOUBLE_EQ(back(1, 1), (128 / 255.0) * (128 / 255.0));
    EXPECT_DOUBLE_EQ(back(1, 2), 1);
}
