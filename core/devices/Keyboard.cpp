/*
 * Defines the 78 named keys, numbered 0 to 77 in the order of the platforms' binding tables, and
 * sends every question, asked on a Key or on Keyboard, through HumanInterfaceDevice::get, where
 * the state and number are checked first. Sampling, binding and clearing go straight to the
 * platform keyboard table.
 */
#include "core/devices/Keyboard.h"

#include "APIKeyboardProperties.h"
#include "core/devices/HumanInterfaceDevice.h"

namespace Stimora {

// Constant-initialised, so that they hold their numbers before any other static is built. The
// numbers fix the order of the platforms' binding tables.
const Keyboard::Key Keyboard::one(0), Keyboard::two(1), Keyboard::three(2), Keyboard::four(3),
    Keyboard::five(4), Keyboard::six(5), Keyboard::seven(6), Keyboard::eight(7), Keyboard::nine(8),
    Keyboard::zero(9);
// The letters run 10 to 35, a to z in order.
const Keyboard::Key Keyboard::a(10), Keyboard::b(11), Keyboard::c(12), Keyboard::d(13), Keyboard::e(14),
    Keyboard::f(15), Keyboard::g(16), Keyboard::h(17), Keyboard::i(18), Keyboard::j(19), Keyboard::k(20),
    Keyboard::l(21), Keyboard::m(22), Keyboard::n(23), Keyboard::o(24), Keyboard::p(25), Keyboard::q(26),
    Keyboard::r(27), Keyboard::s(28), Keyboard::t(29), Keyboard::u(30), Keyboard::v(31), Keyboard::w(32),
    Keyboard::x(33), Keyboard::y(34), Keyboard::z(35);
const Keyboard::Key Keyboard::comma(36), Keyboard::period(37), Keyboard::slash(38);
const Keyboard::Key Keyboard::pad0(39), Keyboard::pad1(40), Keyboard::pad2(41), Keyboard::pad3(42),
    Keyboard::pad4(43), Keyboard::pad5(44), Keyboard::pad6(45), Keyboard::pad7(46), Keyboard::pad8(47),
    Keyboard::pad9(48);
const Keyboard::Key Keyboard::rtn(49), Keyboard::spc(50), Keyboard::esc(51);
const Keyboard::Key Keyboard::up(52), Keyboard::down(53), Keyboard::left(54), Keyboard::right(55);
const Keyboard::Key Keyboard::shift(56), Keyboard::ctrl(57), Keyboard::alt(58);
const Keyboard::Key Keyboard::hyphen(59), Keyboard::equal(60), Keyboard::backslash(61), Keyboard::caret(62),
    Keyboard::underscore(63), Keyboard::semicolon(64), Keyboard::colon(65);
const Keyboard::Key Keyboard::leftbracket(66), Keyboard::rightbracket(67), Keyboard::at(68);
// padclear, 77, is the last; a key added past it needs keyCount raised, or
// HumanInterfaceDevice::get refuses it.
const Keyboard::Key Keyboard::padcomma(69), Keyboard::padperiod(70), Keyboard::padenter(71),
    Keyboard::padplus(72), Keyboard::padminus(73), Keyboard::padasterisk(74), Keyboard::padslash(75),
    Keyboard::padequal(76), Keyboard::padclear(77);

// Keyboard:: names the enum value: unqualified, `pressed` would be this member function.
bool Keyboard::Key::pressed() const { return get(Keyboard::pressed); }
bool Keyboard::Key::pushed() const { return get(Keyboard::pushed); }
bool Keyboard::Key::released() const { return get(Keyboard::released); }
// The key goes by value; only its number is read.
bool Keyboard::Key::get(KeyState state) const { return HumanInterfaceDevice::get(*this, state); }

bool Keyboard::get(Key key, KeyState state) { return HumanInterfaceDevice::get(key, state); }

void Keyboard::update() { APIKeyboardProperties::update(); }

// Binds the keyboard table alone; HumanInterfaceDevice::initialize binds all three and hides the
// pointer.
void Keyboard::initialize() { APIKeyboardProperties::initialize(); }

// Does the same as HumanInterfaceDevice::clear.
void Keyboard::clear() { APIKeyboardProperties::clearEdges(); }

}  // namespace Stimora
