#pragma once
// One full-screen canvas of 1024 × 768 at 32 bits, the demonstration's own, for a whole suite.
#include <gtest/gtest.h>

#include <memory>

#include "stimora.h"
#include "support/Pixels.h"

class CanvasSuite : public ::testing::Test {
protected:
    // A canvas that does not open fails the suite in the framework's words: the test runner
    // itself would know only of an unknown exception.
    static void SetUpTestSuite() {
        try {
            canvas_ = new Stimora::Canvas(1024, 768, 32, 60.0, Stimora::Display::primary);
        } catch (const Stimora::Exception& error) {
            FAIL() << "the canvas did not open: " << error.to_s();
        }
    }
    static void TearDownTestSuite() {
        delete canvas_;
        canvas_ = nullptr;
    }
    void SetUp() override { canvas_->clear(Stimora::Color::black, Stimora::Canvas::BACK); }

    static Stimora::Canvas& canvas() { return *canvas_; }
    static Pixels backBuffer() { return Pixels(canvas_->getWidth(), canvas_->getHeight()); }

    // Black everywhere but inside the inclusive box, which is in the colour given.
    static std::function<Rgba(int, int)> boxOf(int left, int top, int right, int bottom, Rgba inside) {
        return [=](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom ? inside : black; };
    }

    static Stimora::Canvas* canvas_;
};
