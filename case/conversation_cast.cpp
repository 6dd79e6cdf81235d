#include "case/conversation_cast.h"

namespace cases {

std::string lookName(Look look) {
    switch (look) {
        case Look::Glad:
            return "glad";
        case Look::Worried:
            return "worried";
        case Look::Sad:
            return "sad";
        case Look::Surprised:
            return "surprised";
        case Look::Cheeky:
            return "cheeky";
    }
    return {};
}

std::string nameOf(Who who) {
    switch (who) {
        case Who::Hero:
            return "murek";
        case Who::Mole:
            return "mole";
        case Who::Chief:
            return "chief";
        case Who::Fox:
            return "fox";
        case Who::Rat:
            return "rat";
        case Who::Raccoon:
            return "raccoon";
        case Who::Nobody:
            break;
    }
    return {};
}

namespace {

std::string sizeName(CastSize size) { return size == CastSize::Big ? "big" : "small"; }

}  // namespace

std::string castPicture(Who who, CastSize size) {
    if (who == Who::Nobody) return {};
    return nameOf(who) + "_" + sizeName(size) + ".png";
}

// The looks the pictures were first drawn with: the chief and the mole bring bad news in the
// story intros, Fox is sad there, and Fox and Rat are worried whenever they meet the detective.
Look pictureLook(Who who, CastSize size) {
    if (size == CastSize::Big) {
        if (who == Who::Chief || who == Who::Mole) return Look::Worried;
        if (who == Who::Fox) return Look::Sad;
        return Look::Glad;
    }
    if (who == Who::Fox || who == Who::Rat) return Look::Worried;
    return Look::Glad;
}

std::string facePicture(Who who, CastSize size, Look look) {
    if (who == Who::Nobody || look == pictureLook(who, size)) return {};
    return nameOf(who) + "_" + sizeName(size) + "_face_" + lookName(look) + ".png";
}

}  // namespace cases
