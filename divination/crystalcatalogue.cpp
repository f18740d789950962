/*
 * Holds the fixed table of 31 crystal readings and the small lookups built on it.
 * CrystalDraw::position turns a drawn float into a row index, entry hands back the row at that
 * index, and picturePath turns the row's picture key into a Qt resource path for its image.
 * Everything that joins a drawn number to a name, a text and a picture depends on array order
 * alone, so two static_asserts check the row count and the numbering when the file compiles. The
 * table is constexpr and each lookup depends only on its argument, so there is no shared mutable
 * state and no required call order.
 */
#include "divination/crystalcatalogue.h"

#include <algorithm>
#include <cmath>

namespace CrystalCatalogue {

namespace {

// Row order is the only thing tying a drawn position to its text and its
// picture, so rows are never reordered and the checks below guard the count
// and the numbering at compile time. Each row opens with what identifies it
// (position, name, picture key), so a name and its picture read side by side.
constexpr CrystalEntry Entries[] = {
    {0, "Red Jasper", "01 red jasper",
        "Not every red stone stirs the blood. Red Jasper is the quiet one: an earthy red "
        "that steadies you instead of exciting you, and a kind choice if crystals tend to "
        "overwhelm you. Tradition says it helps to heal wounds, old trauma and distress, and "
        "that it lightens the stress and weariness of your days. Carry it where your hand "
        "can find it."},
    {1, "Green Aventurine", "02 green aventurine",
        "Lore counts this greenish stone among the great healers. Green Aventurine is held "
        "to ease pain of every kind, from a lingering illness to sore, tired muscles, and to "
        "calm troubles of the mind as well. When a stressful stretch leaves your feelings "
        "churning, hold it in your palm, breathe slowly, and let the storm pass."},
    {2, "Sodalite", "03 sodalite",
        "You find it hard to decide, because your feelings keep overruling your reason. "
        "Sodalite may be the stone you need. Its blue is blotched with black and with white, "
        "and it is said to bring clarity when your heart pulls one way and your head "
        "another. Those who keep one close before a choice say it helps them reason calmly "
        "and see the matter as it really is. Set it beside you when you next weigh the pros "
        "and cons."},
    {3, "Hematite", "04 hematite",
        "You take on the sorrows of other people as if they were your own, and they weigh "
        "you down. Hematite, a silvery grey stone with a quiet shine, is meant for you. It "
        "is reputed to ground you when the troubles of others press in, and to keep you "
        "self-aware, so that you know which burdens are yours to carry. Hold it when you "
        "feel drained, and come back to yourself. Your kindness is a gift, but it needs firm "
        "ground to stand on."},
    {4, "Moonstone", "05 moonstone",
        "Hold a moonstone up to the light and you will see that it is translucent, with soft "
        "hints of blue, grey and peach. Lore says it wakes the crown chakra and clears away "
        "the dark moods and muddle that cloud your thinking. Trust what it stirs in you, for "
        "it is believed to sharpen your intuition and to open a path into your spiritual "
        "life."},
    {5, "Tiger Eye", "06 tiger eye",
        "Success will come to you, though not by hurrying: it asks for patience and a feel "
        "for timing. Tiger Eye, brown with glints of gold, is held to teach you both. People "
        "say it helps you hold back until the right opening appears, and keeps your "
        "attention from drifting while you wait. When the moment comes, you will be ready. "
        "Carry it through the slow weeks while your plans ripen."},
    {6, "Rose Quartz", "07 rose quartz",
        "Rose Quartz is the pink stone of self-love, the kind that has nothing to do with "
        "vanity. It is said to strengthen your willpower and your confidence, and to smooth "
        "the rough edges of your relationships. On despondent days it is held to soothe you "
        "and lift your spirits. It is also at home in group rituals: sit in a circle with "
        "people you trust and pass it from hand to hand, so that its gentle warmth reaches "
        "each of you."},
    {7, "Carnelian", "08 carnelian",
        "Does your memory let you down, with names and errands slipping away? Carnelian, a "
        "warm orange stone, is said to help. It is held to steady a wavering, undecided "
        "mind, so that you can hold on to a thought and see it through, and to feed your "
        "creative energy. Have it on the table while you work or study; little by little, "
        "your recall may grow sharper."},
    {8, "Jade", "09 jade",
        "Cool and hard to the touch, Jade ranges from light green to a soft, milky white. "
        "Vedic astrology links it to Mercury, the planet of speech and trade, and it is "
        "thought to improve your communication, so that your words reach others as you mean "
        "them. Worn as a pendant or a ring, it is also held to help with troubles of the "
        "skin and the kidneys and to ease allergies. Tradition asks that you wear it every "
        "day against your skin and give its calm strength time to work. Its gifts come "
        "slowly and steadily, never all at once."},
    {9, "Amethyst", "10 amethyst",
        "If you are fighting a craving, whether for alcohol or for anything else that has "
        "taken hold of you, Amethyst has long been held to stand at your side. Some know it "
        "as the stone of twilight. It is said to ease stress, keep nightmares out of your "
        "sleep, deepen your meditation and open your crown chakra. Choose your shade with "
        "care, since light purple and dark purple are believed to act differently. Many keep "
        "one by the bed for that reason. However strong the pull of a habit, you are "
        "stronger."},
    {10, "Bloodstone", "11 bloodstone",
        "Its other name, Heliotrope, comes from helios, the Greek name for the sun, and "
        "legend says the red flecks on this dark green stone are drops that fell from the "
        "sun's fire. Bloodstone is held to wake the idealist in you and to help you choose "
        "rightly when a decision weighs on you. It is said to stir your circulation and to "
        "lend you confidence and stability when the ground feels unsure. Tradition also "
        "credits it with balancing your chakras and lifting the gloom of depression, and as "
        "your spirit lightens, your creativity can flow again. On hard days, carry it for "
        "warmth."},
    {11, "Emerald", "12 emerald",
        "Emerald, glistening and deeply green, is held to be a stone that calms and heals. "
        "Indian tradition ties it to Mercury, and it is said to sharpen your speech and the "
        "way you communicate, along with your gift for mathematics and logic. Those who "
        "trust it say it does good to the eyes, the kidneys, the stomach and the head. Above "
        "all, lore promises that it draws fortune and wealth to whoever wears it. Put it on "
        "when you must argue a case, sit an exam or balance the accounts, and see whether "
        "luck follows."},
    {12, "Ruby", "13 ruby",
        "Of all the red stones, none is prized more highly than the ruby. Legend says it "
        "holds the fire of the sun, and with it passion and courage. That fire cuts both "
        "ways: if your temper runs hot, a ruby is believed to make it hotter, so wear one "
        "only if you can master the heat. Chosen with care, it is held to relieve stress and "
        "depression, break through creative blocks and drive away fear. Then you may find "
        "yourself meeting each day with a braver and more ardent heart, ready for whatever "
        "it brings."},
    {13, "Sapphire", "14 sapphire",
        "Before you trust a blue sapphire, put it to the test. This stone, found in blue and "
        "in lemon-yellow, is held to appease Saturn, and when it favours you it is said to "
        "bring success and wealth. Yet its temper is unpredictable. Wear it for some weeks "
        "on trial and watch what happens in your life; should it bring harm, part with it "
        "without regret. The yellow kind is believed to draw instead on the strength of "
        "Jupiter and is a gentler companion. Whichever colour you choose, give it time, "
        "listen to what it tells you, and keep it only if it truly serves you and those "
        "around you."},
    {14, "Diamond", "15 diamond",
        "Nothing is harder than a diamond, and nothing lasts longer: it is called the "
        "eternal stone, and its sparkle never dims. Astrologers tie it to Venus, planet of "
        "love and beauty, and it is reputed to bring you well-being and success. It is held "
        "to light up your mind, so that you see clearly where before you saw only shadow, "
        "and to join all your chakras into one, balancing your body and your soul so that "
        "each supports the other. It makes a fitting sign of what endures, for the days when "
        "you need to feel whole and sure of yourself."},
    {15, "Pearl", "16 pearl",
        "Lustrous and white, like drops of moonlight held still, pearls stand for purity and "
        "peace. Their ruler is the moon, which governs your mind, so a pearl is said to work "
        "on your thoughts and your moods. One of perfect shape is believed to calm your "
        "confusion and your anger, letting the storm inside you settle into still water. In "
        "time, tradition says, it brings love, wisdom, fame and fortune. Choose with care, "
        "for only a well-formed pearl carries its full grace. Wear it close, and remember "
        "that calm grows slowly in you, layer on layer, the way the pearl itself grew in its "
        "shell."},
    {16, "Coral", "17 coral",
        "In warm seas, tiny polyps build coral slowly, branch upon branch, so this red or "
        "pink stone is not a mineral at all but the work of living things. It belongs to "
        "Mars, the planet of strength and action. Coral is held to give you courage, a gift "
        "for leadership and firm determination, letting you stand at the front and see your "
        "plans through. It is said to drive out the fear, the anxiety and the laziness that "
        "hold you back, and it has long been worn as a charm against accidents and against "
        "diseases of the blood. Wear it when you must take charge or when your energy is "
        "fading. Like a reef that grows a little each year, your confidence can build "
        "steadily, until you find yourself leading where once you held back."},
    {17, "Turquoise", "18 turquoise",
        "Sky-blue shading into blue-green, often with dark veins, Turquoise comes from Iran "
        "and from China. If you were born under Sagittarius, it is your natural stone. It is "
        "said to bridge what you hope for and what is real, so that your dreams find solid "
        "ground, and to help you see what you truly want and find the words to say it. When "
        "you have lost heart, it is believed to bring your hope back while keeping your feet "
        "on the earth. Reach for it when your dreams seem far from the life you lead."},
    {18, "Peridot", "19 peridot",
        "Hard times and deceptions have shattered your self-esteem, and you no longer trust "
        "yourself. Peridot, a greenish stone, is meant for you. It is thought to restore "
        "your confidence and your optimism, bit by bit, until you can look ahead again "
        "without fear. It is also held to help you put down the grudges you hold, the anger "
        "you carry and the depression that weighs on you. Wear it near your heart, as a "
        "quiet reminder that what was broken can mend, and that you are worth far more than "
        "what was done to you."},
    {19, "Topaz", "21 topaz",
        "Kings once wore the imperial topaz, with its rich gold, but this stone also comes "
        "in golden brown, in blue and in green. Whatever its colour, it is said to awaken "
        "your creativity, sharpen your intelligence and help you concentrate, and it is held "
        "to shield you from disasters and accidents. If you are an artist or a writer, "
        "choose a blue one, for lore makes it the stone of your craft. In every shade it is "
        "believed to calm you, so that you can work with a clear, steady mind. Set it on "
        "your desk or wear it close, and let its light guide your hand toward the work you "
        "were meant to do."},
    {20, "Garnet", "22 garnet",
        "Warm as late sunlight, the reddish garnet is said to bring you a gentle spark of "
        "inspiration, along with creativity and passion, and to wake your wish to reach out "
        "to others in friendship. It is also held to temper your anger and your "
        "impulsiveness and to teach you patience and tenacity. Take it along when you meet "
        "new people or start a long task: it is believed to help you build bonds and to see "
        "your work through to its end. Give one to a friend you would like to know better."},
    {21, "Azurite", "23 azurite",
        "Old beliefs and a nagging insecurity hold you back, yet you cling to them. Azurite, "
        "a dark blue stone, is said to help you let go. It is held to give you "
        "self-assurance and resolve, and to free your personal choices from the weight of "
        "the past. It is also believed to draw up dreams you once pushed down, into daylight "
        "where you can face them at last. Keep it near you as you find out who you can "
        "become, free of the old doubts."},
    {22, "Cat's Eye", "24 cat's eye",
        "Look closely and you will see why it bears its name: a band of light slides across "
        "it like the slit of a cat's pupil, and at night it glows honey-brown or greenish. "
        "Vedic astrology holds that it tames Ketu, the moon's south node. It is a powerful "
        "stone, so test it on yourself for a while before you depend on it, and watch how "
        "your life responds. When it suits you, it is believed to bring health and wealth "
        "and to favour you in legal matters. Treated with respect, it may watch over you in "
        "the dark, seeing what others cannot."},
    {23, "Malachite", "26 malachite",
        "Most crystals are said to send energy out; this greenish stone is believed to draw "
        "it in, which is why Malachite has its place in healing rituals. It is held to soak "
        "up the negative influences around you and to cleanse the feelings you have kept "
        "buried for too long. Its green stands for nature and fertility, and it is said to "
        "stir your creative imagination. Hold it when you feel burdened, then set it aside "
        "to rest so that it can release what it has taken from you. You may feel lighter "
        "afterwards, with room for new ideas to take root."},
    {24, "Quartz", "27 quartz",
        "When you are in distress, when dark thoughts crowd in or your confidence sinks, "
        "reach for Quartz. It is a white stone, sometimes with a tinge of brown, and it is "
        "credited with speeding your healing, deepening your meditation and keeping you "
        "grounded. If you carry emotional baggage from the past, choose smoky quartz, which "
        "is held to help you shed that load and walk on more lightly. Keep a piece by your "
        "bed or in your bag. A glance at its clarity can remind you that your mind, too, can "
        "become clear and calm again, however clouded it seems."},
    {25, "Selenite", "28 selenite",
        "This stone grows in two shapes: slim, clear cylindrical rods like tiny columns, and "
        "rosettes built of thin layers like the petals of a flower. A rod is held to wake "
        "your seventh chakra and is a fine companion in meditation; hold one as you sit in "
        "silence and feel your thoughts rise. The rosette is a sign of love without "
        "conditions, the kind that asks nothing in return. Both are said to help you know "
        "yourself more deeply, so that you can look at your own heart without fear. Choose "
        "the shape that speaks to you, or keep both, and let them guide you inward toward "
        "the quiet truth of who you are."},
    {26, "Lapis Lazuli", "29 lapiz lazuli",
        "Lapis Lazuli, deep sky-blue and often flecked with gold, comes from Afghanistan, "
        "Russia and the United States. It is the stone of Taurus, and astrologers say it "
        "subdues Saturn; in India it is worn to protect children. Lore holds that it favours "
        "the fine arts, so if you paint, sing or write, it may lend you inspiration. If "
        "laziness holds you back, it is believed to rouse you and set you moving. Tradition "
        "credits it with easing psychic unrest, diabetic complaints, and ailments of the "
        "eyes and the liver. Treat it as both guardian and spur. Painters once ground it "
        "into ultramarine, the costliest of their blues, and kings wore it as a sign of "
        "rank."},
    {27, "Celestite", "30 celestite",
        "Celestite has the pale blue of a clear sky at noon. It is held to calm your heart "
        "and your soul and to purge the anxiety and fear that have settled in you. It is "
        "said to improve your communication, helping you say what you mean without strain, "
        "and to see you through tricky situations when you do not know which way to turn. In "
        "meditation it is believed to deepen your concentration. Old lore also calls it good "
        "for the bones, the throat and the spine. Place it where you rest, or beside you "
        "when you must talk things through with others, and take a few slow breaths with it "
        "each day. A quiet space can open inside you, wide and clear."},
    {28, "Citrine", "31 citrine",
        "Your third chakra rules your personal power and your will. Citrine, a golden orange "
        "stone, is held to keep that chakra in balance, so that your strength does not turn "
        "into manipulation or greed. It is said to help you keep material gain and spiritual "
        "gain in proportion, so that you can prosper without losing yourself, and folk "
        "belief holds that it heals digestive troubles. Have it near when you make plans for "
        "your work or your money. Its golden light is a reminder that real strength serves "
        "others as well as yourself, and that a warm heart is worth more than any treasure."},
    {29, "Chrysocolla", "32 chrysocolla",
        "Picture a wooded hill beside a still lake, all blue and green: that is the colour "
        "of Chrysocolla, long known as a stone that brings peace. Those who use it say it "
        "eases panic and depression, tension and anxiety, and that it brings out your "
        "compassion and your readiness to forgive. If aggression rises in you, it is held to "
        "soften it and turn it into understanding. Hold it when your nerves are tight, close "
        "your eyes and call that quiet hill to mind. As its calm becomes your own, you may "
        "find it easier to forgive others and yourself, and to meet the world with an open "
        "heart."},
    {30, "Aquamarine", "33 aquamarine",
        "Few stones have been prized as long as Aquamarine. Sailors and fishermen of ancient "
        "Rome took it to sea as a charm against drowning, and its name is Latin for sea "
        "water. Think of it as a pilot on the ocean of learning, keeping you afloat in new "
        "waters. It is also said to help mothers in caring for their children and to bring "
        "harmony to a marriage. If you feel guilty about harsh words you have spoken, it is "
        "held to ease that guilt and to guide your speech, so that next time your words come "
        "out gentle and true. Keep it near when you must speak from the heart; its clear "
        "blue-green light is believed to calm both tongue and mind. Like those sailors of "
        "old, you can find your way home, however far you have drifted."},
};

// The array length must equal Count. Adding or dropping a row without changing Count, or the
// reverse, stops the build here. Together with the range check in entry, this keeps every position
// that CrystalDraw::position can return inside the array.
static_assert(sizeof(Entries) / sizeof(Entries[0]) == Count);

// This runs at compile time inside the static_assert below and walks every row, comparing its
// stored position with its array index. It only catches numbering that has drifted from the order;
// it cannot catch two rows whose texts were swapped with their numbers left in place.
constexpr bool positionsMatchIndices()
{
    // Count is also the array length, because of the assert above, so Entries[i] stays in bounds
    // for every i and the constant evaluation is valid.
    for (int i = 0; i < Count; ++i) {
        // A single row that is out of step, for example a row inserted at index 5 that still says
        // 4, makes the whole check false. The assert then fails and names the rule.
        if (Entries[i].position != i)
            return false;
    }
    // This is reached only when all 31 rows carry their own index, from 0 to 30.
    return true;
}
// Because this check passes, code holding an entry can use its position field and its array index
// interchangeably.
static_assert(positionsMatchIndices(), "a row's position must equal its index");

} // namespace

// Returns a reference into the constexpr table, which has static storage duration, so the
// reference stays valid for the whole run and needs no copy. The caller must pass a position from
// 0 to Count - 1; CrystalDraw::position always yields one.
const CrystalEntry &entry(int position)
{
    // Q_ASSERT only checks in debug builds. With QT_NO_DEBUG defined the range is not checked at
    // all, so the precondition rests on the caller.
    Q_ASSERT(position >= 0 && position < Count);
    // Because the positions are checked to match the indices, the returned row's position equals
    // the argument.
    return Entries[position];
}

// Builds a resource path from the key alone and does not check that the file exists. The number in
// a key does not follow the row position (row 19 has the key "21 topaz"), so the key, not the
// position, picks the picture. Example: "24 cat's eye" becomes "24 cat's eye", then "24 cats eye",
// then ":/assets/pictures/24-cats-eye.jpg".
QString picturePath(const char *pictureKey)
{
    // Resource file names carry no spaces or apostrophes; deriving them here
    // keeps each key written down only once.
    QString fileName = QString::fromLatin1(pictureKey).toLower();
    // The key is read as Latin-1 and lowered before this step, so "Cat's" and "cat's" give the
    // same file name. Only the ASCII apostrophe is removed here; any other punctuation stays in
    // the name.
    fileName.remove(QLatin1Char('\''));
    // Every space becomes a hyphen, including each one of a run of spaces: "29 lapiz lazuli"
    // becomes "29-lapiz-lazuli".
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    // The leading ":/" addresses Qt's compiled-in resource system rather than the disk, so the
    // picture has to be listed under assets/pictures in a resource file for the image to load.
    return QStringLiteral(":/assets/pictures/") + fileName + QStringLiteral(".jpg");
}

} // namespace CrystalCatalogue

// Splits the line from 0 to 1 into Count equal slices and returns the slice that r falls in. Any r
// from k/31 up to (k+1)/31 gives k. Examples: r = 0.5 gives 15.5, which floors to 15 (Pearl), and
// r = 0.999 gives 30.969, which floors to 30 (Aquamarine). A value drawn uniformly from 0 to 1
// therefore gives each row an equal chance, apart from float rounding at slice edges.
int CrystalDraw::position(float r)
{
    // Double precision keeps r x 31 exact for every float r.
    const int p = int(std::floor(double(r) * CrystalCatalogue::Count));
    // The clamp covers inputs outside 0 to 1. An r of exactly 1.0 gives 31, one past the last row,
    // so it is pulled back to 30. A negative r, such as -0.01, gives -0.31, which floors to -1 and
    // becomes 0. Inside 0 to 1 the clamp leaves the value unchanged.
    return std::clamp(p, 0, CrystalCatalogue::Count - 1);
}
