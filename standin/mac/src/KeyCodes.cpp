#include "KeyCodes.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

namespace {

// The legend of each Mac virtual key code, indexed by the code. Keys with no counterpart on an
// X keyboard (the Mac's fn and power keys, unused codes) hold NoSymbol.
const KeySym legendOfMacKeyCode[macKeyCodeCount] = {
    /* 0x00 */ XK_a,           XK_s,           XK_d,          XK_f,
    /* 0x04 */ XK_h,           XK_g,           XK_z,          XK_x,
    /* 0x08 */ XK_c,           XK_v,           XK_section,    XK_b,
    /* 0x0C */ XK_q,           XK_w,           XK_e,          XK_r,
    /* 0x10 */ XK_y,           XK_t,           XK_1,          XK_2,
    /* 0x14 */ XK_3,           XK_4,           XK_6,          XK_5,
    /* 0x18 */ XK_equal,       XK_9,           XK_7,          XK_minus,
    /* 0x1C */ XK_8,           XK_0,           XK_bracketright, XK_o,
    /* 0x20 */ XK_u,           XK_bracketleft, XK_i,          XK_p,
    /* 0x24 */ XK_Return,      XK_l,           XK_j,          XK_apostrophe,
    /* 0x28 */ XK_k,           XK_semicolon,   XK_backslash,  XK_comma,
    /* 0x2C */ XK_slash,       XK_n,           XK_m,          XK_period,
    /* 0x30 */ XK_Tab,         XK_space,       XK_grave,      XK_BackSpace,  // the Mac's Delete
    /* 0x34 */ NoSymbol,       XK_Escape,      XK_Super_R,    XK_Super_L,    // Command keys
    /* 0x38 */ XK_Shift_L,     XK_Caps_Lock,   XK_Alt_L,      XK_Control_L,  // Alt is Option
    /* 0x3C */ XK_Shift_R,     XK_Alt_R,       XK_Control_R,  NoSymbol,      // fn
    /* 0x40 */ XK_F17,         XK_KP_Decimal,  NoSymbol,      XK_KP_Multiply,
    /* 0x44 */ NoSymbol,       XK_KP_Add,      NoSymbol,      XK_Num_Lock,   // where Clear sits
    /* 0x48 */ XF86XK_AudioRaiseVolume, XF86XK_AudioLowerVolume, XF86XK_AudioMute, XK_KP_Divide,
    /* 0x4C */ XK_KP_Enter,    NoSymbol,       XK_KP_Subtract, XK_F18,
    /* 0x50 */ XK_F19,         XK_KP_Equal,    XK_KP_0,       XK_KP_1,
    /* 0x54 */ XK_KP_2,        XK_KP_3,        XK_KP_4,       XK_KP_5,
    /* 0x58 */ XK_KP_6,        XK_KP_7,        XK_F20,        XK_KP_8,
    /* 0x5C */ XK_KP_9,        XK_yen,         XK_underscore, XK_KP_Separator,  // JIS keys
    /* 0x60 */ XK_F5,          XK_F6,          XK_F7,         XK_F3,
    /* 0x64 */ XK_F8,          XK_F9,          XK_Eisu_toggle, XK_F11,
    /* 0x68 */ XK_Hiragana_Katakana, XK_F13,   XK_F16,        XK_F14,
    /* 0x6C */ NoSymbol,       XK_F10,         XK_Menu,       XK_F12,
    /* 0x70 */ NoSymbol,       XK_F15,         XK_Insert,     XK_Home,       // Help, where PCs have Insert
    /* 0x74 */ XK_Prior,       XK_Delete,      XK_F4,         XK_End,        // forward delete
    /* 0x78 */ XK_F2,          XK_Next,        XK_F1,         XK_Left,
    /* 0x7C */ XK_Right,       XK_Down,        XK_Up,         NoSymbol,      // power
};

}  // namespace

int macKeyCodeOf(KeySym symbol) {
    if (symbol == NoSymbol) return noMacKeyCode;
    for (int code = 0; code < macKeyCodeCount; ++code) {
        if (legendOfMacKeyCode[code] == symbol) return code;
    }
    return noMacKeyCode;
}
