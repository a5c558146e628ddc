#pragma once
#include <string>
#include <vector>

#include "stimora.h"

// One request that reached the target: the operation, the figure it was about, and the colour
// it came with (a stroke's colour, with its width).
struct DrawCall {
    std::string operation;
    const void* figure;
    Stimora::Color color;
    double strokeWidth;
};

// A drawing target that writes down what it is asked to draw, so that a test sees which of the
// target's operations a figure chose and with what.
class RecordingDrawable : public virtual Stimora::Drawable {
public:
    std::vector<DrawCall> calls;
    Stimora::Point center;

    int getWidth() const override { return 1024; }
    int getHeight() const override { return 768; }
    Stimora::Point getCenter() const override { return center; }
    Drawable& clear(const Stimora::Color& c) override { return record("clear", nullptr, c); }
    Drawable& pix(double, double, const Stimora::Color& c) override { return record("pix", nullptr, c); }
    Drawable& line(const Stimora::Line& l, const Stimora::Color& c) override { return record("line", &l, c); }
    Drawable& line(const Stimora::Line& l, const Stimora::Stroke& s) override { return record("line outline", &l, s); }
    Drawable& rect(const Stimora::Rectangle& r, const Stimora::Color& c) override { return record("rect", &r, c); }
    Drawable& rect(const Stimora::Rectangle& r, const Stimora::Stroke& s) override {
        return record("rect outline", &r, s);
    }
    Drawable& ellipse(const Stimora::Ellipse& e, const Stimora::Color& c) override { return record("ellipse", &e, c); }
    Drawable& ellipse(const Stimora::Ellipse& e, const Stimora::Stroke& s) override {
        return record("ellipse outline", &e, s);
    }
    Drawable& polygon(const Stimora::Polygon& p) override { return record("polygon", &p, Stimora::Color::null_color); }
    Drawable& polygon(const Stimora::Polygon& p, const Stimora::Color& c) override { return record("polygon", &p, c); }
    Drawable& polygon(const Stimora::Polygon& p, const Stimora::Stroke& s) override {
        return record("polygon outline", &p, s);
    }
    Drawable& figures(const Stimora::Group& g) override { return record("figures", &g, Stimora::Color::null_color); }
    Drawable& image(const Stimora::Image& i) override { return record("image", &i, Stimora::Color::null_color); }
    Drawable& image(const Stimora::Image& i, double, double) override {
        return record("image", &i, Stimora::Color::null_color);
    }
    Drawable& image(const Stimora::Image& i, double) override { return record("image", &i, Stimora::Color::null_color); }
    Drawable& letters(Stimora::Letters& l, const Stimora::Color& c) override { return record("letters", &l, c); }

    std::vector<std::string> operations() const {
        std::vector<std::string> names;
        for (const DrawCall& call : calls) names.push_back(call.operation);
        return names;
    }

private:
    Drawable& record(const std::string& operation, const void* figure, const Stimora::Color& color) {
        calls.push_back({operation, figure, color, 0.0});
        return *this;
    }
    Drawable& record(const std::string& operation, const void* figure, const Stimora::Stroke& stroke) {
        calls.push_back({operation, figure, stroke.color, stroke.width});
        return *this;
    }
};

// While it lives, the default target is the given one; afterwards it is what it was.
class PrimeTarget {
public:
    explicit PrimeTarget(Stimora::Drawable& target) : previous_(Stimora::Drawable::prime) {
        Stimora::Drawable::prime = &target;
    }
    ~PrimeTarget() { Stimora::Drawable::prime = previous_; }

private:
    Stimora::Drawable* previous_;
};
