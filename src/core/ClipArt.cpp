/*
 * Holds a fixed set of small SVG line drawings in the program image and hands them out by name or
 * as a whole table. svgBytes turns each string literal into a character array at compile time,
 * clipArtEntry pairs such an array with a name and the shared view box, and kClipArt gathers the
 * results. An entry stores a pointer and a length, not the bytes themselves, so it relies on the
 * arrays having static storage. All of it is constant, so lookups need no set-up call and no
 * locking. A reader of a drawing must go by the entry's length, because no NUL follows the text.
 */
#include "core/ClipArt.h"

#include <array>
#include <cstddef>
#include <cstring>

namespace {

// The drawings are kept without a terminating NUL: each record's length is
// the only end of its text, as the records promise.
template<size_t N>
constexpr std::array<char, N - 1> svgBytes(const char (&text)[N])
{
    // Sized one below the literal, whose N counts the closing NUL. The literal "abc" has N = 4 and
    // gives three bytes. The braces zero the array so that it is fully initialised before the loop
    // fills it.
    std::array<char, N - 1> bytes{};
    // Writing the bound as i + 1 < N stops before the NUL: with N = 4 the loop copies indexes 0, 1
    // and 2. With N = 1 it copies nothing. Line breaks inside a raw literal are ordinary
    // characters here and count towards the length.
    for (size_t i = 0; i + 1 < N; ++i)
        bytes[i] = text[i];
    // Returned by value with its length in the type, which is how clipArtEntry later learns the
    // size without scanning for an end.
    return bytes;
}

// Line art in black on a 100 x 100 view box.
constexpr auto kAlligator = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M6 56 Q16 36 40 38 L68 40 Q86 40 96 50 Q86 62 68 62 L40 66 Q16 70 6 56 Z"/>
<path d="M68 51 L96 50"/><path d="M70 42 l3 5 l3 -5 l3 5 l3 -5 l3 5 l3 -5 l3 5"/>
<path d="M28 66 l-6 16 h-6 M48 64 l6 16 h6 M30 40 l-4 -10 M50 39 l4 -10"/>
<circle cx="62" cy="44" r="3" fill="#000000" stroke="none"/>
<path d="M18 44 l5 -6 l5 5 l5 -6 l5 5 l5 -6 l5 5 l5 -6 l5 5"/><path d="M20 56 Q40 58 60 56"/>
</g></svg>)svg");
// The two halves mirror each other about x = 50: each x on one side has a partner that adds up to
// 100, such as 14 and 86. Change both sides together. The stem starts at (50,30), the same point
// as the notch.
constexpr auto kApple = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 30 C34 18 12 26 14 52 C16 76 34 94 50 86 C66 94 84 76 86 52 C88 26 66 18 50 30 Z"/>
<path d="M50 30 Q50 18 56 8"/><path d="M54 18 Q66 6 78 12 Q68 24 54 18 Z" fill="#000000" stroke="none"/>
<path d="M26 44 Q28 36 34 34"/>
</g></svg>)svg");
// The tip sets its own stroke width of 5, which overrides the group's 3 for that path only. Its
// lowercase l is an offset, so the line runs from (88,72) to (92,74).
constexpr auto kBanana = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M18 30 Q20 74 60 82 Q82 84 90 72 Q70 76 52 68 Q30 56 26 28 Z"/>
<path d="M18 30 L16 20 L24 18 L26 28"/><path d="M26 30 Q34 60 60 74"/>
<path d="M88 72 l4 2" stroke-width="5"/>
</g></svg>)svg");
// The svg delimiter on the raw literal matters here: the rotate attributes contain a closing
// parenthesis followed by a quote, which would end a literal without a delimiter. Each wing
// rotates about its own centre, so the tilt of 20 degrees does not shift it.
constexpr auto kBee = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="50" cy="58" rx="26" ry="18"/>
<path d="M42 41 Q38 58 42 75 M54 40 Q50 58 54 76" stroke-width="6"/>
<circle cx="22" cy="54" r="9"/><circle cx="19" cy="52" r="2" fill="#000000" stroke="none"/>
<path d="M16 46 Q10 36 6 34 M22 45 Q22 34 18 30"/><path d="M76 58 L88 58" stroke-width="4"/>
<ellipse cx="46" cy="30" rx="10" ry="16" transform="rotate(-20 46 30)"/>
<ellipse cx="62" cy="30" rx="10" ry="16" transform="rotate(20 62 30)"/>
</g></svg>)svg");
// Each foot is a horizontal line of 8 centred under its leg. The first runs from x = 34 to 42
// below a leg that ends at x = 38, the second from 48 to 56 below one that ends at 52.
constexpr auto kBird = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M20 50 Q22 30 42 30 Q56 30 60 44 Q76 46 92 38 Q84 56 66 62 Q56 74 36 70 Q20 66 20 50 Z"/>
<path d="M20 44 L8 48 L20 52"/><circle cx="32" cy="42" r="3" fill="#000000" stroke="none"/>
<path d="M36 52 Q48 44 58 56 Q46 62 36 52 Z" fill="#000000" stroke="none"/><path d="M40 70 L38 86 M50 70 L52 86 M34 86 h8 M48 86 h8"/>
</g></svg>)svg");
// The wings are mirrored about x = 50. Their roots at x = 48 and x = 52 fall inside the body
// stroke, which is 5 wide and covers 47.5 to 52.5, so no gap shows between wing and body.
constexpr auto kButterfly = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 30 L50 76" stroke-width="5"/><path d="M50 32 Q44 18 36 14 M50 32 Q56 18 64 14"/>
<path d="M48 40 C30 10 6 16 10 38 C12 52 30 54 48 50 Z"/>
<path d="M52 40 C70 10 94 16 90 38 C88 52 70 54 52 50 Z"/>
<path d="M48 54 C30 54 16 66 24 80 C32 90 46 78 48 62 Z"/>
<path d="M52 54 C70 54 84 66 76 80 C68 90 54 78 52 62 Z"/>
<circle cx="26" cy="34" r="5" fill="#000000" stroke="none"/><circle cx="74" cy="34" r="5" fill="#000000" stroke="none"/>
<circle cx="34" cy="70" r="3.5" fill="#000000" stroke="none"/><circle cx="66" cy="70" r="3.5" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The three leaves all restart at (50,28). The curved top of the root passes through y = 27 at its
// middle, so the leaves begin inside that edge's stroke and look joined to it.
constexpr auto kCarrot = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M36 30 Q50 24 64 30 Q60 60 48 94 Q40 60 36 30 Z"/>
<path d="M50 28 Q40 12 30 8 M50 28 Q50 12 52 4 M50 28 Q62 12 72 10"/>
<path d="M40 44 h8 M44 58 h10 M44 72 h6"/>
</g></svg>)svg");
// The whiskers use a stroke of 1.5, half the group's width, set on their path alone. Left and
// right whiskers mirror about x = 50, as 16 and 84 do.
constexpr auto kCat = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 40 L26 16 L42 30 Q50 28 58 30 L74 16 L70 40 Q78 56 66 66 Q50 74 34 66 Q22 56 30 40 Z"/>
<ellipse cx="40" cy="46" rx="3" ry="5" fill="#000000" stroke="none"/><ellipse cx="60" cy="46" rx="3" ry="5" fill="#000000" stroke="none"/>
<path d="M46 56 L54 56 L50 60 Z" fill="#000000" stroke="none"/><path d="M50 60 Q46 64 42 62 M50 60 Q54 64 58 62"/>
<path d="M36 58 L16 56 M36 61 L18 64 M64 58 L84 56 M64 61 L82 64" stroke-width="1.5"/>
<path d="M36 68 Q30 92 50 92 Q70 92 64 68"/><path d="M66 88 Q88 88 86 70"/>
</g></svg>)svg");
// The notch in the bottom edge has no closing Z. Filling closes an open path with a straight line,
// here along y = 70 from x = 48 back to 36. The curve peaks at y = 66, halfway between the edge
// and its control point at 62.
constexpr auto kCheese = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M10 70 L10 46 L82 26 L90 44 L90 70 Z"/><path d="M10 46 L90 44"/>
<circle cx="30" cy="58" r="6" fill="#000000" stroke="none"/><circle cx="56" cy="62" r="4" fill="#000000" stroke="none"/><circle cx="74" cy="54" r="5" fill="#000000" stroke="none"/>
<circle cx="44" cy="52" r="2.5" fill="#000000" stroke="none"/><path d="M36 70 Q42 62 48 70" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The beak, comb and wattle turn the group's stroke off and its fill on, so they are solid and end
// exactly at their coordinates. The comb is an open path that the fill closes from (54,18) back to
// (38,20).
constexpr auto kChicken = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 40 Q30 20 46 20 Q58 20 58 34 Q60 44 76 40 Q82 30 90 30 Q88 50 80 60 Q70 78 48 78 Q26 76 24 58 Q24 48 30 40 Z"/>
<path d="M30 30 L20 34 L30 38 Z" fill="#000000" stroke="none"/><path d="M38 20 Q40 10 46 16 Q50 8 54 18" fill="#000000" stroke="none"/>
<circle cx="42" cy="30" r="2.5" fill="#000000" stroke="none"/><path d="M30 40 Q26 48 32 50" fill="#000000" stroke="none"/>
<path d="M40 56 Q52 50 64 58"/><path d="M44 78 L42 92 M56 78 L58 92 M36 92 h10 M52 92 h10"/>
</g></svg>)svg");
// Lowercase h gives a length while uppercase V gives a target, so h24 from x = 38 ends at 62, but
// V68 ends at y = 68 wherever it starts. The top row is only 16 long because the cob is about 17
// wide at y = 24.
constexpr auto kCorn = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 10 Q68 30 62 70 L38 70 Q32 30 50 10 Z"/>
<path d="M42 24 h16 M38 36 h24 M38 48 h24 M38 60 h24 M46 14 V68 M54 14 V68"/>
<path d="M38 70 Q20 60 18 30 Q30 50 42 56 M62 70 Q80 60 82 30 Q70 50 58 56"/>
<path d="M38 70 Q50 96 62 70"/><path d="M50 76 L50 94"/>
</g></svg>)svg");
// The legs start on the body's lower edge at y = 66 and end at the absolute height 88. Moving the
// body therefore means changing both its path and the start of each leg. The udder hangs from the
// same edge and reaches y = 71.
constexpr auto kCow = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M24 36 L76 36 Q86 36 86 48 L86 66 L18 66 L18 42 Q18 36 24 36 Z"/>
<path d="M22 66 V88 M34 66 V88 M70 66 V88 M82 66 V88"/>
<path d="M18 42 L6 40 Q2 50 6 60 Q14 64 18 58"/><path d="M10 38 L8 30 M16 38 L16 30"/>
<path d="M40 40 Q52 38 50 52 Q40 58 36 48 Z" fill="#000000" stroke="none"/><path d="M64 50 Q76 48 76 60 Q66 64 62 58 Z" fill="#000000" stroke="none"/>
<circle cx="10" cy="46" r="1.8" fill="#000000" stroke="none"/><path d="M86 46 Q94 56 92 70"/><path d="M48 66 Q52 76 56 66"/>
</g></svg>)svg");
// Left and right are mirrored about x = 50. Each claw begins at the point where its arm ends,
// (14,30) and (86,30), so an arm and its claw have to be moved together.
constexpr auto kCrab = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="50" cy="58" rx="26" ry="16"/>
<path d="M42 44 L38 30 M58 44 L62 30"/><circle cx="38" cy="27" r="3.5" fill="#000000" stroke="none"/><circle cx="62" cy="27" r="3.5" fill="#000000" stroke="none"/>
<path d="M26 50 Q14 44 14 30 M74 50 Q86 44 86 30"/>
<path d="M14 30 Q4 22 10 12 Q14 22 20 20 Q18 30 14 30 Z" fill="#000000" stroke="none"/><path d="M86 30 Q96 22 90 12 Q86 22 80 20 Q82 30 86 30 Z" fill="#000000" stroke="none"/>
<path d="M28 64 L12 70 L8 80 M30 70 L18 80 L16 90 M72 64 L88 70 L92 80 M70 70 L82 80 L84 90"/>
</g></svg>)svg");
// Both antlers grow from (24,22). The second M returns to that point, since without it the next
// curve would continue from the end of the small side branch.
constexpr auto kDeer = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 46 Q30 40 36 40 L70 40 Q80 40 80 50 L80 64 L30 64 Z"/>
<path d="M34 64 V92 M44 64 V92 M68 64 V92 M78 64 V92"/>
<path d="M34 42 L26 24 Q22 16 14 18 Q12 26 18 28 L26 30"/>
<path d="M24 22 Q18 6 24 2 M22 12 L12 6 M24 22 Q32 8 40 6 M30 14 L36 18"/>
<circle cx="19" cy="22" r="1.8" fill="#000000" stroke="none"/><path d="M80 44 L88 40"/>
<circle cx="46" cy="48" r="2" fill="#000000" stroke="none"/><circle cx="56" cy="52" r="2" fill="#000000" stroke="none"/><circle cx="64" cy="46" r="2" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The nose is drawn after the head so that it lies on top of the outline. Its centre is at x = 11
// with radius 3, covering x = 8 to 14 and so the muzzle's leftmost point at x = 10.
constexpr auto kDog = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M34 50 L74 50 Q84 50 84 60 L84 70 L34 70 Z"/>
<path d="M38 70 V90 M48 70 V90 M70 70 V90 M80 70 V90"/><path d="M84 56 Q94 48 92 36"/>
<path d="M22 28 Q34 20 44 30 L44 50 Q30 58 18 50 Q8 46 10 40 Q14 34 22 34 Z"/>
<path d="M30 28 Q24 34 26 48 Q34 42 36 30" fill="#000000" stroke="none"/><circle cx="38" cy="36" r="2.2" fill="#000000" stroke="none"/>
<circle cx="11" cy="40" r="3" fill="#000000" stroke="none"/><path d="M12 46 Q18 50 24 48"/>
</g></svg>)svg");
constexpr auto kDragonfly = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 30 L50 92" stroke-width="5"/><circle cx="50" cy="22" r="8" fill="#000000" stroke="none"/>
<path d="M48 36 Q26 20 6 26 Q14 40 48 40 Z"/><path d="M52 36 Q74 20 94 26 Q86 40 52 40 Z"/>
<path d="M48 44 Q28 50 10 62 Q26 66 48 48 Z"/><path d="M52 44 Q72 50 90 62 Q74 66 52 48 Z"/>
<path d="M46 62 h8 M46 72 h8 M46 82 h8"/>
</g></svg>)svg");
// The water line is two curves that bend opposite ways about y = 92, with control points at 86 and
// 98. A curve gets halfway to its control point, so the line swings between 89 and 95 and its
// stroke stays inside the box.
constexpr auto kDuck = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M20 58 Q22 46 38 48 L60 50 Q58 40 60 30 Q64 16 78 18 Q90 22 86 36 Q82 46 78 52 Q92 56 92 62 Q88 82 56 84 Q24 84 20 58 Z"/>
<path d="M86 30 L98 32 L86 38 Z" fill="#000000" stroke="none"/><circle cx="78" cy="28" r="2.5" fill="#000000" stroke="none"/>
<path d="M36 62 Q50 56 64 64 Q50 72 36 62 Z" fill="#000000" stroke="none"/><path d="M10 92 Q30 86 50 92 Q70 98 90 92"/>
</g></svg>)svg");
// The handles next to the top and bottom points are level with them, for example (26,8) and (74,8)
// beside (50,8), which keeps the ends round instead of pointed. The sides meet at y = 66, below
// the middle, so the narrow end is at the top.
constexpr auto kEgg = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 8 C26 8 16 48 18 66 C20 86 34 94 50 94 C66 94 80 86 82 66 C84 48 74 8 50 8 Z"/>
<path d="M30 40 Q32 28 40 22"/>
</g></svg>)svg");
// Each leg is one unbroken stroke going down, across and up again. For the first, V92 h10 V72 from
// (40,70) makes a foot from x = 40 to 50; the second spans 74 to 84.
constexpr auto kElephant = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M36 30 L76 30 Q92 30 92 50 L92 70 L36 70 Q28 60 30 44 Z"/>
<path d="M40 70 V92 h10 V72 M74 70 V92 h10 V70"/><path d="M92 44 L98 56"/>
<path d="M36 30 Q18 22 14 40 Q12 60 16 76 Q18 90 10 92 Q4 88 8 84"/>
<path d="M30 28 Q48 20 52 40 Q50 58 32 56 Z"/><circle cx="24" cy="38" r="2.5" fill="#000000" stroke="none"/>
<path d="M22 54 Q18 60 24 62" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The tail starts at (80,50), the body's rightmost point, so the two closed outlines touch there.
// Moving one without the other would separate them.
constexpr auto kFish = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M12 50 Q34 22 62 30 Q76 36 80 50 Q76 64 62 70 Q34 78 12 50 Z"/>
<path d="M80 50 L96 34 L92 50 L96 66 Z"/><circle cx="26" cy="46" r="3" fill="#000000" stroke="none"/>
<path d="M36 36 Q42 50 36 64"/><path d="M46 30 Q52 18 64 24"/><path d="M50 60 Q56 70 50 72" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The raised leg branches off the standing one: its M goes to (58,74), a point on the vertical
// line from y = 62 to 94. The foot of 10 units runs from x = 52 to 62 beneath that line.
constexpr auto kFlamingo = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M42 50 Q44 36 60 36 Q78 38 80 50 Q74 62 56 62 Q44 60 42 50 Z"/>
<path d="M44 46 Q34 40 36 26 Q38 12 30 10 Q20 10 22 20"/><path d="M22 20 Q18 22 20 30 L24 22" fill="#000000" stroke="none"/>
<circle cx="28" cy="14" r="1.8" fill="#000000" stroke="none"/><path d="M58 62 L58 94 M58 74 L68 68 L62 64"/>
<path d="M60 44 Q70 42 76 48" /><path d="M52 94 h10"/>
</g></svg>)svg");
// Each eye is two circles on one centre. The ring of radius 9 takes the group's outline style,
// while the pupil of radius 4 overrides it to be solid, so an eye has to be moved in both places.
constexpr auto kFrog = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M20 62 Q20 40 50 40 Q80 40 80 62 Q80 78 50 78 Q20 78 20 62 Z"/>
<circle cx="34" cy="36" r="9"/><circle cx="66" cy="36" r="9"/><circle cx="34" cy="36" r="4" fill="#000000" stroke="none"/><circle cx="66" cy="36" r="4" fill="#000000" stroke="none"/>
<path d="M32 56 Q50 66 68 56"/>
<path d="M22 70 Q8 76 10 90 L24 90 M78 70 Q92 76 90 90 L76 90 M36 78 L32 92 M64 78 L68 92"/>
</g></svg>)svg");
// The hind leg bends sharply at (70,24), and the last path starts from that same joint. The
// group's round line join ends the corner 1.5 units past the point, where a mitred join would form
// a longer spike.
constexpr auto kGrasshopper = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M22 46 Q30 38 70 44 Q86 48 88 54 Q80 60 62 58 L28 56 Q18 54 22 46 Z"/>
<circle cx="20" cy="48" r="8"/><circle cx="18" cy="46" r="2" fill="#000000" stroke="none"/><path d="M16 40 Q20 20 40 12 M20 40 Q30 24 48 20"/>
<path d="M44 46 L70 24 L82 58"/><path d="M30 56 L26 74 M40 57 L42 76"/><path d="M70 24 L66 46"/>
</g></svg>)svg");
// The patty's corner radius of 4 is less than half its height of 10, so 2 units of straight edge
// remain at each end. With no ry given, the vertical radius follows rx.
constexpr auto kHamburger = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M14 44 Q14 16 50 16 Q86 16 86 44 Z"/>
<path d="M10 52 Q20 46 30 52 Q40 58 50 52 Q60 46 70 52 Q80 58 90 52"/>
<rect x="12" y="56" width="76" height="10" rx="4" fill="#000000" stroke="none"/>
<path d="M14 72 L86 72 Q86 86 70 86 L30 86 Q14 86 14 72 Z"/>
<circle cx="34" cy="28" r="1.5" fill="#000000" stroke="none"/><circle cx="50" cy="24" r="1.5" fill="#000000" stroke="none"/><circle cx="64" cy="30" r="1.5" fill="#000000" stroke="none"/><circle cx="44" cy="34" r="1.5" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The mane and tail are single strokes widened to 5. The mane starts at (22,14), a point the head
// outline also passes through, so it stays attached only if both are edited together.
constexpr auto kHorse = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 40 L70 40 Q82 40 82 52 L82 62 L30 62 Q26 52 30 40 Z"/>
<path d="M34 62 V92 M44 62 V92 M70 62 V92 M80 62 V92"/><path d="M82 46 Q94 50 92 74" stroke-width="5"/>
<path d="M32 42 L22 14 Q18 10 14 14 L6 30 Q6 36 12 36 L22 30 L30 52"/>
<path d="M22 14 Q30 20 34 40" stroke-width="5"/><path d="M20 12 L22 4 L24 12"/><circle cx="17" cy="20" r="1.8" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The sausage's radius of 7 is half its height of 14, which gives fully rounded ends. The wavy
// line above alternates control points 34 and 46 about y = 40, so it swings between 37 and 43 and
// its lower stroke edge, at 44.5, meets the sausage top at 44.
constexpr auto kHotDog = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M14 48 Q8 60 20 66 L80 66 Q92 60 86 48"/>
<rect x="6" y="44" width="88" height="14" rx="7" fill="#000000" stroke="none"/>
<path d="M14 54 Q8 76 30 78 L70 78 Q92 76 86 54"/>
<path d="M20 40 Q26 34 32 40 Q38 46 44 40 Q50 34 56 40 Q62 46 68 40 Q74 34 80 40"/>
</g></svg>)svg");
// The beak starts at x = 26, one unit inside the head circle, whose left edge is at 32 - 7 = 25.
// The overlap hides the join between the thin beak stroke and the ring.
constexpr auto kHummingbird = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 46 Q40 34 54 40 Q70 48 80 66 Q66 62 56 58 Q40 58 30 46 Z"/>
<circle cx="32" cy="42" r="7"/><circle cx="31" cy="41" r="1.8" fill="#000000" stroke="none"/><path d="M26 42 L4 46" stroke-width="2"/>
<path d="M46 42 Q50 14 76 6 Q70 30 54 44 Z"/><path d="M80 66 L94 70 L88 60 Z" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The tail continues from the body's lower corner at (70,80) and ends at (94,94). Its round cap
// adds 1.5 units, so the drawing still ends short of the box edge at 100.
constexpr auto kKangaroo = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M40 40 Q56 34 66 50 Q74 64 70 80 L40 80 Q34 60 40 40 Z"/>
<path d="M40 42 Q36 30 30 26 L30 14 L36 20 L38 14 L40 26 Q44 32 40 42"/>
<path d="M30 26 Q18 26 16 32 Q22 36 32 34"/><circle cx="32" cy="28" r="1.8" fill="#000000" stroke="none"/>
<path d="M44 50 L32 58 M46 56 L34 64"/><path d="M70 80 Q80 86 94 94 M40 80 L28 90 L42 90 M56 80 L50 92 L64 92"/>
<path d="M48 62 Q56 60 60 70 Q52 74 48 62 Z" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The side veins branch at (30,70), (42,56) and (54,42), near but not exactly on the midrib. The
// furthest is about 1.3 units off the line, less than the half stroke of 1.5, so every branch
// still looks joined.
constexpr auto kLeaf = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M18 84 Q10 30 80 14 Q90 70 18 84 Z"/>
<path d="M18 84 L72 24 M30 70 L30 52 M30 70 L48 70 M42 56 L42 40 M42 56 L60 56 M54 42 L56 30 M54 42 L68 42"/>
<path d="M18 84 L8 94"/>
</g></svg>)svg");
// The cap is drawn after the bottle and spans y = 4 to 12, hiding the rim at y = 8. It overhangs
// the neck by 2 units on each side. The label is as wide as the bottle, from x = 26 to 74, so its
// sides run along the bottle's own.
constexpr auto kMilkBottle = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M38 8 L62 8 L62 22 Q74 32 74 46 L74 90 Q74 94 70 94 L30 94 Q26 94 26 90 L26 46 Q26 32 38 22 Z"/>
<rect x="36" y="4" width="28" height="8" rx="2" fill="#000000" stroke="none"/>
<rect x="26" y="52" width="48" height="26"/><path d="M34 62 h32 M38 70 h24" stroke-width="3"/>
</g></svg>)svg");
// The y axis points down, so a rotation of -15 lifts the right end of the body. That end moves
// from (78,50) to about (77,44), which is where the short line at (76,44) begins. A change of
// angle must be followed there.
constexpr auto kMosquito = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="56" cy="50" rx="22" ry="6" transform="rotate(-15 56 50)"/>
<circle cx="30" cy="56" r="6" fill="#000000" stroke="none"/><path d="M26 58 L6 70" stroke-width="2"/>
<path d="M44 50 Q40 20 56 8 Q60 30 50 50 M50 48 Q66 22 80 18 Q72 40 54 50"/>
<path d="M40 58 L30 78 L24 84 M48 56 L46 80 L42 90 M56 54 L64 78 L70 84" stroke-width="2"/>
<path d="M76 44 h6 M70 46 v-6" stroke-width="2"/>
</g></svg>)svg");
// The outer four arms form two mirrored pairs about x = 50. The middle one has no partner and
// bends left to x = 46.
constexpr auto kOctopus = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M24 46 Q22 12 50 12 Q78 12 76 46 Q74 58 50 58 Q26 58 24 46 Z"/>
<circle cx="40" cy="38" r="4" fill="#000000" stroke="none"/><circle cx="60" cy="38" r="4" fill="#000000" stroke="none"/><path d="M44 48 Q50 52 56 48"/>
<path d="M28 54 Q12 66 18 80 Q22 88 14 92 M38 58 Q30 76 36 90 M50 58 Q50 76 46 92 M62 58 Q70 76 64 90 M72 54 Q88 66 82 80 Q78 88 86 92"/>
</g></svg>)svg");
// The stem starts at (50,20), the very top of the fruit: centre 56 minus radius 36. Changing the
// radius or the centre means moving the stem as well.
constexpr auto kOrange = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<circle cx="50" cy="56" r="36"/>
<path d="M50 20 Q48 12 52 8"/><path d="M52 18 Q62 6 76 12 Q66 24 52 18 Z" fill="#000000" stroke="none"/>
<circle cx="36" cy="44" r="1.5" fill="#000000" stroke="none"/><circle cx="62" cy="50" r="1.5" fill="#000000" stroke="none"/><circle cx="46" cy="68" r="1.5" fill="#000000" stroke="none"/><circle cx="70" cy="72" r="1.5" fill="#000000" stroke="none"/>
<path d="M28 54 Q30 40 40 34"/>
</g></svg>)svg");
// The feather rows are zigzags of relative steps, so the first goes from (38,66) to (58,70). The
// second row begins with an absolute M at (38,76) and does not depend on where the first one ends.
constexpr auto kOwl = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M26 30 L22 10 L40 22 Q50 18 60 22 L78 10 L74 30 Q84 50 76 74 Q66 92 50 92 Q34 92 24 74 Q16 50 26 30 Z"/>
<circle cx="38" cy="38" r="10"/><circle cx="62" cy="38" r="10"/><circle cx="38" cy="38" r="4.5" fill="#000000" stroke="none"/><circle cx="62" cy="38" r="4.5" fill="#000000" stroke="none"/>
<path d="M46 48 L54 48 L50 58 Z" fill="#000000" stroke="none"/>
<path d="M38 66 l4 4 l4 -4 l4 4 l4 -4 l4 4 M38 76 l4 4 l4 -4 l4 4 l4 -4 l4 4"/>
<path d="M40 92 v4 M60 92 v4"/>
</g></svg>)svg");
// The body, belly and eyes are four outlines in one filled path, and the even-odd rule turns the
// inner three into holes. Under the default rule the belly would fill black, as it runs in the
// same direction as the body. The second path strokes the belly edge with the same coordinates, so
// the two copies must change together. Each eye is two half arcs: from x = 40 to 46 and back gives
// a circle of radius 3 around 43.
constexpr auto kPenguin = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 8 Q70 8 72 34 Q84 60 74 84 Q64 94 50 94 Q36 94 26 84 Q16 60 28 34 Q30 8 50 8 Z M50 30 Q64 34 64 56 Q64 84 50 88 Q36 84 36 56 Q36 34 50 30 Z M40 18 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0 Z M54 18 a3 3 0 1 0 6 0 a3 3 0 1 0 -6 0 Z" fill="#000000" fill-rule="evenodd" stroke="none"/>
<path d="M50 30 Q64 34 64 56 Q64 84 50 88 Q36 84 36 56 Q36 34 50 30 Z"/>
<path d="M44 24 L56 24 L50 34 Z" fill="#000000" stroke="none"/><path d="M26 50 L12 70 M74 50 L88 70" stroke-width="5"/>
<path d="M38 94 h10 M52 94 h10" stroke-width="4"/>
</g></svg>)svg");
// The tail uses relative curves, passing from (86,52) through (94,52) and (90,58) to (90,50).
// Changing only its first point moves the whole tail. The body's right edge is at 52 + 34 = 86.
constexpr auto kPig = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="52" cy="56" rx="34" ry="24"/>
<ellipse cx="22" cy="56" rx="8" ry="10"/><circle cx="20" cy="53" r="1.8" fill="#000000" stroke="none"/><circle cx="20" cy="59" r="1.8" fill="#000000" stroke="none"/>
<circle cx="34" cy="44" r="2.5" fill="#000000" stroke="none"/><path d="M30 34 L34 22 L42 34"/>
<path d="M34 78 V92 M46 80 V92 M62 80 V92 M74 76 V92"/><path d="M86 52 q6 -6 8 0 q2 6 -4 6 q-4 -2 0 -8"/>
</g></svg>)svg");
// The crown's base lies at y = 34, the top of the fruit's ellipse, since 64 - 30 = 34. The crossed
// lines use a stroke of 2 to stay lighter than the outline.
constexpr auto kPineapple = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="50" cy="64" rx="24" ry="30"/>
<path d="M30 50 L70 86 M28 66 L58 92 M36 38 L72 70 M70 50 L30 86 M72 66 L42 92 M64 38 L28 70" stroke-width="2"/>
<path d="M50 34 L40 4 L50 18 L52 2 L56 18 L66 6 L58 34 Z" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The curved crust has its control point at y = 2 but only rises to y = 11, midway between that
// point and its ends at 20. The inner line peaks at y = 20, which leaves a crust 9 units deep in
// the middle.
constexpr auto kPizza = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 94 L10 20 Q50 2 90 20 Z"/><path d="M14 28 Q50 12 86 28"/>
<circle cx="40" cy="34" r="6" fill="#000000" stroke="none"/><circle cx="60" cy="38" r="6" fill="#000000" stroke="none"/><circle cx="50" cy="58" r="6" fill="#000000" stroke="none"/>
<circle cx="36" cy="50" r="2" fill="#000000" stroke="none"/><circle cx="62" cy="56" r="2" fill="#000000" stroke="none"/><circle cx="50" cy="76" r="2" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The ears are open curves whose four ends lie between 11.6 and 12.9 units from the head's centre.
// The head's ring has radius 12 and its stroke covers 10.5 to 13.5, so the ears meet it without a
// gap.
constexpr auto kRabbit = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M30 62 Q30 44 52 44 Q78 44 80 66 Q80 86 56 86 L36 86 Q26 80 30 62 Z"/>
<circle cx="30" cy="44" r="12"/><circle cx="26" cy="42" r="2" fill="#000000" stroke="none"/><circle cx="19" cy="46" r="1.8" fill="#000000" stroke="none"/>
<path d="M28 32 Q18 4 26 4 Q34 6 34 32 M36 34 Q40 8 48 10 Q52 16 40 36"/>
<circle cx="82" cy="64" r="5" fill="#000000" stroke="none"/><path d="M40 86 L34 92 L48 92 M64 86 L60 92 L74 92"/>
</g></svg>)svg");
// The layers are stacked by height without crossing: the top slice ends at y = 40, the first wave
// swings between 43 and 49, the solid filling covers 50 to 58, the second wave swings between 61
// and 67, and the lower slice starts at 70.
constexpr auto kSandwich = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M10 40 L50 14 L90 40 Z"/>
<path d="M8 46 Q18 40 28 46 Q38 52 48 46 Q58 40 68 46 Q78 52 92 46"/>
<rect x="10" y="50" width="80" height="8" rx="3" fill="#000000" stroke="none"/>
<path d="M10 64 Q20 70 30 64 Q40 58 50 64 Q60 70 70 64 Q80 58 90 64"/>
<path d="M10 70 L90 70 L90 80 L10 80 Z"/>
</g></svg>)svg");
// The spines are relative lines with a stroke of 2. The top two end at y = 2, and their round caps
// reach y = 1, so they have almost no room left to move upwards before being cut off.
constexpr auto kSeahorse = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M40 10 Q60 6 64 22 Q66 34 56 40 Q70 50 66 66 Q62 80 50 84 Q40 88 42 94 Q30 94 34 84 Q38 76 48 74 Q54 66 46 56 Q36 48 40 36 L22 36 Q16 34 18 28 L36 24 Q34 14 40 10 Z"/>
<circle cx="46" cy="20" r="2.5" fill="#000000" stroke="none"/><path d="M58 48 Q70 40 76 52 Q68 56 60 54" fill="#000000" stroke="none"/>
<path d="M44 6 l2 -4 M52 6 l4 -4 M62 14 l4 -2" stroke-width="2"/>
</g></svg>)svg");
// The legs start at different heights because the wool's lower edge is scalloped. The one at x =
// 50 starts at y = 76, close to the lowest part of the curve between (62,72) and (42,72).
constexpr auto kSheep = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M26 50 Q20 36 34 34 Q40 24 52 30 Q62 22 70 32 Q84 32 82 46 Q90 56 80 64 Q76 76 62 72 Q52 80 42 72 Q28 76 26 64 Q16 58 26 50 Z"/>
<ellipse cx="22" cy="48" rx="9" ry="12" fill="#000000" stroke="none"/><path d="M16 40 L8 36 M28 40 L34 34"/>
<path d="M38 74 V92 M50 76 V92 M62 74 V92 M72 70 V92" stroke-width="4"/>
</g></svg>)svg");
// The legs are mirrored about x = 50 and start inside the solid body, where black on black hides
// their ends. The thread leaves the head at y = 28, its top edge, since 38 - 10 = 28.
constexpr auto kSpider = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<ellipse cx="50" cy="60" rx="16" ry="18" fill="#000000" stroke="none"/><circle cx="50" cy="38" r="10" fill="#000000" stroke="none"/>
<path d="M50 28 L50 4" stroke-width="1.5"/>
<path d="M40 52 L22 40 L10 50 M40 58 L18 54 L6 66 M40 64 L20 70 L10 86 M42 70 L28 82 L24 96"/>
<path d="M60 52 L78 40 L90 50 M60 58 L82 54 L94 66 M60 64 L80 70 L90 86 M58 70 L72 82 L76 96"/>
</g></svg>)svg");
// The outline alternates five tips with five inner corners, all joined by straight lines and
// mirrored about x = 50, as 95 and 5 are. The Z joins the last corner to the first tip with a
// proper rounded join.
constexpr auto kStarfish = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M50 6 L61 38 L95 38 L68 58 L78 92 L50 72 L22 92 L32 58 L5 38 L39 38 Z"/>
<circle cx="50" cy="50" r="2" fill="#000000" stroke="none"/><circle cx="50" cy="26" r="1.8" fill="#000000" stroke="none"/><circle cx="72" cy="44" r="1.8" fill="#000000" stroke="none"/>
<circle cx="28" cy="44" r="1.8" fill="#000000" stroke="none"/><circle cx="64" cy="72" r="1.8" fill="#000000" stroke="none"/><circle cx="36" cy="72" r="1.8" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The shell's straight lower edge is not written out: Z draws it from (92,76) back to (8,76). The
// fold line has its control point at y = 44 and so peaks at y = 55, halfway up from its ends at
// 66.
constexpr auto kTaco = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M8 76 Q8 26 50 26 Q92 26 92 76 Z"/>
<path d="M16 48 Q20 36 30 40 Q34 30 44 34 Q50 26 58 34 Q66 30 70 40 Q80 36 84 48"/>
<circle cx="30" cy="46" r="4" fill="#000000" stroke="none"/><circle cx="52" cy="42" r="4" fill="#000000" stroke="none"/><circle cx="72" cy="48" r="4" fill="#000000" stroke="none"/>
<path d="M20 66 Q50 44 80 66"/>
</g></svg>)svg");
// Each leg is a three-sided stroke hanging from the shell's lower edge at y = 64, with the edge
// itself as the fourth side. The feet run from x = 26 to 36 and from 68 to 78.
constexpr auto kTurtle = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M18 64 Q18 28 52 28 Q86 28 86 64 Z"/>
<path d="M30 64 L36 44 L52 38 L68 44 L74 64 M36 44 L28 34 M68 44 L76 34 M52 38 L52 28 M44 64 L52 52 L60 64"/>
<path d="M86 58 Q96 54 96 46 Q94 38 86 44"/><circle cx="91" cy="46" r="1.5" fill="#000000" stroke="none"/>
<path d="M26 64 V78 h10 V64 M68 64 V78 h10 V64"/><path d="M18 62 L8 68"/>
</g></svg>)svg");
// The rind's control point at y = 120 lies outside the view box, but the curve does not reach it.
// Its lowest point is halfway between 40 and 120, at y = 80, so nothing is clipped. The inner line
// bottoms out at y = 75 in the same way.
constexpr auto kWatermelon = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M6 40 Q50 120 94 40 Z"/><path d="M14 46 Q50 104 86 46"/>
<ellipse cx="30" cy="54" rx="2.5" ry="4" fill="#000000" stroke="none"/><ellipse cx="44" cy="62" rx="2.5" ry="4" fill="#000000" stroke="none"/><ellipse cx="56" cy="62" rx="2.5" ry="4" fill="#000000" stroke="none"/>
<ellipse cx="70" cy="54" rx="2.5" ry="4" fill="#000000" stroke="none"/><ellipse cx="50" cy="74" rx="2.5" ry="4" fill="#000000" stroke="none"/><ellipse cx="38" cy="50" rx="2.5" ry="4" fill="#000000" stroke="none"/><ellipse cx="62" cy="50" rx="2.5" ry="4" fill="#000000" stroke="none"/>
</g></svg>)svg");
// The spout is three curves. The two side jets start at (36,22), which lies within the stroke of
// the first jet, so they appear to split off from it.
constexpr auto kWhale = svgBytes(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><g fill="none" stroke="#000000" stroke-width="3" stroke-linecap="round" stroke-linejoin="round">
<path d="M8 52 Q8 30 40 30 Q70 30 78 50 Q84 46 88 36 Q94 40 92 50 Q98 54 96 60 Q88 58 80 58 Q72 76 40 76 Q8 76 8 52 Z"/>
<circle cx="24" cy="48" r="2.5" fill="#000000" stroke="none"/><path d="M10 60 Q30 66 50 62"/><path d="M40 66 Q44 74 54 74" />
<path d="M36 30 Q36 18 30 12 M36 22 Q42 14 46 12 M36 22 Q28 18 24 20"/>
</g></svg>)svg");
// Used for both x and y. It has to agree with the first two numbers of the viewBox attribute in
// each drawing, because nothing reads them back out of the SVG text.
constexpr double kBoxOrigin = 0;
// Used for both width and height, so each entry describes a square. A drawing with another viewBox
// would need its own values in clipArtEntry, or its entry would disagree with its text.
constexpr double kBoxSize = 100;

// N is deduced from the array, so a caller can't pass a wrong length. The array is taken by
// reference because the entry keeps its address: a by-value parameter would be gone on return and
// leave the entry with a dangling pointer. For the same reason, pass only arrays with static
// storage, as the constants above have.
template<size_t N>
constexpr ClipArtEntry clipArtEntry(const char* name, const std::array<char, N>& drawing)
{
    // The values are matched to fields by position: name, x and y of the origin, width, height,
    // then the bytes and their count. Reordering the fields means reordering this list. The
    // pointer and the count belong together, since the bytes have no terminator to stop at.
    return {name, kBoxOrigin, kBoxOrigin, kBoxSize, kBoxSize, drawing.data(), drawing.size()};
}

// Sorted by name.
constexpr std::array<ClipArtEntry, 48> kClipArt = {
    clipArtEntry("alligator", kAlligator),
    clipArtEntry("apple", kApple),
    clipArtEntry("banana", kBanana),
    clipArtEntry("bee", kBee),
    clipArtEntry("bird", kBird),
    clipArtEntry("butterfly", kButterfly),
    clipArtEntry("carrot", kCarrot),
    clipArtEntry("cat", kCat),
    clipArtEntry("cheese", kCheese),
    clipArtEntry("chicken", kChicken),
    clipArtEntry("corn", kCorn),
    clipArtEntry("cow", kCow),
    clipArtEntry("crab", kCrab),
    clipArtEntry("deer", kDeer),
    clipArtEntry("dog", kDog),
    clipArtEntry("dragonfly", kDragonfly),
    clipArtEntry("duck", kDuck),
    clipArtEntry("egg", kEgg),
    clipArtEntry("elephant", kElephant),
    clipArtEntry("fish", kFish),
    clipArtEntry("flamingo", kFlamingo),
    clipArtEntry("frog", kFrog),
    clipArtEntry("grasshopper", kGrasshopper),
    clipArtEntry("hamburger", kHamburger),
    clipArtEntry("horse", kHorse),
    clipArtEntry("hot-dog", kHotDog),
    clipArtEntry("hummingbird", kHummingbird),
    clipArtEntry("kangaroo", kKangaroo),
    clipArtEntry("leaf", kLeaf),
    clipArtEntry("milk-bottle", kMilkBottle),
    clipArtEntry("mosquito", kMosquito),
    clipArtEntry("octopus", kOctopus),
    clipArtEntry("orange", kOrange),
    clipArtEntry("owl", kOwl),
    clipArtEntry("penguin", kPenguin),
    clipArtEntry("pig", kPig),
    clipArtEntry("pineapple", kPineapple),
    clipArtEntry("pizza", kPizza),
    clipArtEntry("rabbit", kRabbit),
    clipArtEntry("sandwich", kSandwich),
    clipArtEntry("seahorse", kSeahorse),
    clipArtEntry("sheep", kSheep),
    clipArtEntry("spider", kSpider),
    clipArtEntry("starfish", kStarfish),
    clipArtEntry("taco", kTaco),
    clipArtEntry("turtle", kTurtle),
    clipArtEntry("watermelon", kWatermelon),
    clipArtEntry("whale", kWhale),
};

} // namespace

// Finds an entry by its exact, case-sensitive name, so "hot-dog" matches but "Hot-Dog" and "hot
// dog" do not. The result points into the constant table, stays valid for the whole run and must
// not be freed. Null means that there is no such drawing, so check it before use. The scan is
// linear and does not depend on the table's sorting.
const ClipArtEntry* findClipArt(const char* name)
{
    // strcmp has undefined behaviour on a null pointer, so a null name is answered as not found
    // before the loop.
    if (!name)
        return nullptr;
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local variable.
    for (const ClipArtEntry& entry : kClipArt) {
        // strcmp works here because the names are ordinary literals with a closing NUL. The
        // drawing bytes lack one and can't be compared this way.
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    // Reached once every entry has been compared without a match.
    return nullptr;
}

// Gives read-only access to the entire table, for example to list the names, in the table's order.
// The span copies nothing and stays valid because the table has static storage. Its elements are
// the same objects that findClipArt returns pointers to.
std::span<const ClipArtEntry> clipArtTable()
{
    // The array converts to a span that takes its length from the array type, 48. Adding a drawing
    // means raising that number too, since a list with more entries than the type allows does not
    // compile.
    return kClipArt;
}
