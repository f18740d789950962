#include "divination/crystalcatalogue.h"

namespace CrystalCatalogue {

namespace {

// Row order is the only thing tying a drawn position to its text and its
// picture, so rows are never reordered and the checks below guard the count
// and the numbering at compile time.
constexpr CrystalEntry Entries[] = {
    {0, "Red Jasper",
        "Your problem calls for a red stone that calms you rather than excites you. Red "
        "Jasper is earthy and gentle, a good companion if you are sensitive to crystals. It "
        "is said to help heal your wounds, old trauma and distress. Keep it close and it "
        "will ease the stress that weighs on you and lift the fatigue that drains your days. "
        "It is a quiet friend.",
        "01 red jasper"},
    {1, "Green Aventurine",
        "Green Aventurine is a healer of all kinds of pains, from chronic illness to aching "
        "muscles. Its soft greenish glow is said to soothe your psychic disorders as well. "
        "Hold it in your hand through your stressful times and let it gently settle your "
        "turbulent feelings, so that you can find your calm and your strength again.",
        "02 green aventurine"},
    {2, "Sodalite",
        "You find it hard to decide, because your feelings keep overruling your reason. "
        "Sodalite is the stone for you. It is bluish, marked with black and white blotches, "
        "and it is said to bring clarity when your heart pulls one way and your head "
        "another. Keep it with you when a choice lies ahead, and it will help you think in a "
        "rational way and see the matter as it really is. Trust it, and trust yourself.",
        "03 sodalite"},
    {3, "Hematite",
        "You take on the sorrows of other people as if they were your own, and they weigh "
        "you down. Hematite, a silvery grey stone with a quiet shine, is meant for you. It "
        "is said to keep you grounded when the troubles of others press in on you, and to "
        "keep you self-aware, so that you know which burdens are yours to carry. Hold it "
        "when you feel drained, and come back to yourself. Your kindness is a gift, but it "
        "needs firm ground to stand on.",
        "04 hematite"},
    {4, "Moonstone",
        "Moonstone is translucent, with soft shades of blue, grey and peach. It is said to "
        "awaken your crown chakra and to clear away the negative feelings and confusion that "
        "cloud your mind. Keep it close and trust what it stirs in you, for it strengthens "
        "your intuition and opens the way to your spirituality. Let it light your way like "
        "the moon at night.",
        "05 moonstone"},
    {5, "Tiger Eye",
        "Your success needs patience and good timing. Tiger Eye, a brown stone with flashes "
        "of gold, is your guide. It teaches you to wait for the right chance instead of "
        "rushing ahead, and to keep your focus while you wait. When the moment comes, you "
        "will be ready to seize it. Carry it with you and let it steady you while your plans "
        "ripen. Good things come to those who are ready.",
        "06 tiger eye"},
    {6, "Rose Quartz",
        "Rose Quartz is a pink stone of self-love, the kind that holds no vanity. It is said "
        "to strengthen your willpower and your confidence, and to smooth the rough edges of "
        "your relationships. When you feel despondent it soothes you and lifts your spirits. "
        "It is also well suited to group rituals, so share it with the people you trust and "
        "let its gentle warmth reach all of you. Love for yourself is where all other love "
        "begins.",
        "07 rose quartz"},
    {7, "Carnelian",
        "Your memory is weak and things slip away from you. Carnelian, a warm orange stone, "
        "is said to help. It steadies a fickle or undecided mind, so that you can hold on to "
        "a thought and see it through. It also develops your creative energy. Keep it near "
        "you while you work or study, and let its glow wake your mind. Little by little, "
        "your memory will grow stronger.",
        "08 carnelian"},
    {8, "Jade",
        "Jade is a hard stone whose colour runs from light green to a soft whitish shade. In "
        "Vedic astrology it is tied to Mercury, the planet of speech and trade, and it is "
        "said to improve your communication, so that your words reach others as you mean "
        "them. Worn as a pendant or a ring, it is also said to help with troubles of the "
        "skin and the kidneys and to ease your allergies. Wear it every day against your "
        "skin and let its calm strength work slowly and steadily for you. Patience is part "
        "of its gift.",
        "09 jade"},
    {9, "Amethyst",
        "Amethyst is the stone to turn to if you struggle against alcoholism or any other "
        "addiction. It is called the stone of the twilight, and it is said to ease your "
        "stress and to keep nightmares away from your sleep. It aids your meditation and "
        "opens your crown chakra. Choose your shade with care, for light purple and dark "
        "purple differ in their effect. Place it by your bed or hold it while you meditate, "
        "and let it guide you toward a clearer, freer life. You are stronger than your "
        "cravings.",
        "10 amethyst"},
    {10, "Bloodstone",
        "Bloodstone is also called Heliotrope, after the Greek word for the sun. Its red "
        "spots are said to be drops from the fire of the sun. It awakens your idealism and "
        "helps you make the right decisions. It is said to improve your circulation and to "
        "give you confidence and stability when the ground feels unsure. It balances your "
        "chakras and lifts you out of depression, and once your spirit is lighter, your "
        "creativity flows again. Keep it with you in hard days and let it warm you like the "
        "sun from which its name comes. Its courage will become yours.",
        "11 bloodstone"},
    {11, "Emerald",
        "The Emerald is a glistening green stone that calms you and heals you. In India it "
        "is tied to Mercury, and it is said to improve your communication and your speech, "
        "and to sharpen your mathematics and logic. It is good for your eyes, your kidneys, "
        "your stomach and your head. Above all, it brings you fortune and wealth. Wear it "
        "when you must speak or reason well, and let its green light steady your thoughts "
        "and open the door to the good luck that awaits you. Good fortune favours the clear "
        "mind.",
        "12 emerald"},
    {12, "Ruby",
        "The Ruby is the most precious of the red stones. It holds the fire of the sun, with "
        "all its passion and courage. Take care in choosing it: if you have a hot temper, "
        "the Ruby will amplify it, so wear it only if you can master that fire. Chosen well, "
        "it relieves your stress and depression, breaks through your creative blocks and "
        "drives away your fear. Let it light a warm flame in you, and you will face your "
        "days with a braver and more passionate heart. Honour its fire, and it will serve "
        "you faithfully.",
        "13 ruby"},
    {13, "Sapphire",
        "The Sapphire comes in blue or in lemon-yellow. The blue Sapphire appeases Saturn, "
        "and when it favours you it brings success and wealth. Yet it is an unpredictable "
        "stone, so do not trust it at once. Wear it for a while first and watch what happens "
        "in your life; if it brings you harm, discard it without regret. The yellow Sapphire "
        "draws instead on the strength of Jupiter, and is a gentler companion for you. "
        "Whichever colour you choose, give it time, listen to what it tells you, and keep it "
        "only if it truly serves you and the people around you. Patience will show you the "
        "truth.",
        "14 sapphire"},
    {14, "Diamond",
        "The Diamond is the eternal stone, sparkling and harder than any other. It is tied "
        "to Venus, and it is said to bring you well-being and success. It lights up your "
        "mind, so that you see clearly where before you saw only shadows. It connects all of "
        "your chakras and so balances your body and your soul, letting each support the "
        "other. Wear it as a sign of what lasts, and let its bright fire remind you that "
        "you, too, can shine through whatever pressure life puts on you. Like the Diamond, "
        "you are stronger than you know.",
        "15 diamond"},
    {15, "Pearl",
        "Pearls are lustrous white drops that stand for purity and peace. The Pearl is tied "
        "to the moon, the ruler of your mind, and so it works on your thoughts and your "
        "moods. A perfectly shaped pearl is said to calm your confusion and your anger, "
        "letting the storm inside you settle into still water. In time it brings you wisdom, "
        "fortune, fame and love. Choose your pearl with care, for only a well-formed one "
        "carries its full grace. Wear it close to you, and let its soft glow remind you that "
        "calm and clarity grow slowly, layer by layer, just as the pearl itself does. Be "
        "gentle with yourself.",
        "16 pearl"},
    {16, "Coral",
        "Coral is an organic stone, grown slowly by tiny coral polyps in the warm sea. It "
        "comes in red and in pink, and it is tied to Mars, the planet of strength and "
        "action. Coral gives you courage, the gift of leadership and firm determination, so "
        "that you can stand at the front and see your plans through. It drives out the fear, "
        "the anxiety and the laziness that hold you back. It is also said to protect you "
        "against accidents and against diseases of the blood. Wear it when you must take "
        "charge or when you feel your energy fading, and let its warm colour stir your will. "
        "Like the reef that grows a little each year, your confidence will build steadily, "
        "and you will find yourself ready to lead where before you held back.",
        "17 coral"},
    {17, "Turquoise",
        "Turquoise is the natural stone of Sagittarians, and it is found in Iran and in "
        "China. It builds a bridge between your hope and your reality, so that your dreams "
        "can find solid ground. It helps you understand what you truly desire and gives you "
        "the words to express it. When you have lost heart, it restores your hope, and all "
        "the while it keeps you grounded. Carry it with you and let it remind you that your "
        "wishes and your daily life can walk the same path. Let hope be your compass.",
        "18 turquoise"},
    {18, "Peridot",
        "Hard times and deceptions have shattered your self-esteem, and you no longer trust "
        "yourself. Peridot, a greenish stone, is meant for you. It is said to restore your "
        "confidence and your optimism, bit by bit, until you can look ahead again. It helps "
        "you overcome the grudges you hold, the anger you carry and the depression that "
        "weighs on you. Keep it near your heart and let it remind you that what was broken "
        "can heal, and that you are worth far more than what was done to you. Better days "
        "are ahead of you.",
        "19 peridot"},
    {19, "Topaz",
        "Topaz comes in golden brown, in blue and in green. The golden imperial Topaz was "
        "once the stone of royalty. Topaz is said to awaken your creativity, sharpen your "
        "intelligence and improve your concentration, and it protects you from disasters and "
        "accidents. If you are an artist or a writer, choose the blue Topaz, for it is the "
        "stone of your craft. In every colour it calms you and lets you work with a clear, "
        "steady mind. Keep it on your desk or wear it close, and let its light guide your "
        "hand and your thoughts toward the work you were meant to do. Create boldly.",
        "21 topaz"},
    {20, "Garnet",
        "The Garnet is a reddish stone that holds the warmth of the sun. It gives you gentle "
        "inspiration, creativity and passion, and it awakens your urge to connect with "
        "others through friendship. At the same time it tempers your anger and your "
        "impulsiveness, and it teaches you patience and tenacity. Keep it with you when you "
        "meet new people or start a long task, and let its steady warmth help you build "
        "bonds and see your work through to its end. Warmth shared is warmth doubled.",
        "22 garnet"},
    {21, "Azurite",
        "You cling to old beliefs and to an insecurity that holds you back. Azurite, a dark "
        "blue stone, helps you let go of them. It gives you self-assurance and resolve, and "
        "it frees your personal choices from the weight of the past. It is also said to "
        "bring your repressed dreams to the surface, so that you can look at them at last. "
        "Keep it near you and let it show you who you can become. The past need not decide "
        "your future.",
        "23 azurite"},
    {22, "Cat's Eye",
        "In Vedic astrology the Cat's Eye subdues Ketu, the south node of the moon. It is "
        "named for its likeness to the eye of a cat, and at night it glows honey-brown or "
        "greenish. It is a powerful stone, so wear it for a while before you rely on it, and "
        "watch how your life responds. When it suits you, it brings you health and wealth, "
        "and it is said to grant you success in legal matters. Treat it with care, and it "
        "will watch over you in the dark the way a cat sees what others cannot. Its gaze is "
        "patient and keen.",
        "24 cat's eye"},
    {23, "Malachite",
        "Malachite is a greenish stone that absorbs energy rather than radiating it. That is "
        "why it is used in healing rituals. It soaks up the negative influences around you "
        "and cleanses the feelings you have repressed for too long. Its green colour stands "
        "for nature and fertility, and it stirs your creative imagination. Hold it when you "
        "feel burdened, then let it rest so that it can release what it has taken from you. "
        "You will feel lighter and freer, ready to let new ideas grow in the space it has "
        "cleared. Let it work for you.",
        "26 malachite"},
    {24, "Quartz",
        "Quartz is a white stone, sometimes tinged with brown. It is the stone to hold when "
        "you are in distress, when negative thoughts crowd your mind or when your confidence "
        "is low. It is said to speed your healing, to aid your meditation and to keep you "
        "grounded. If you carry emotional baggage from the past, choose smoky quartz, which "
        "helps you shed it and walk on more lightly. Keep a piece with you and let its clear "
        "light remind you that your mind, too, can become clear and calm again. Simple as it "
        "looks, it is a faithful friend.",
        "27 quartz"},
    {25, "Selenite",
        "Selenite comes in two forms: clear cylindrical rods and layered rosettes. The rods "
        "awaken your seventh chakra and are well suited to meditation; hold one while you "
        "sit in silence and let it lift your thoughts. The rosette stands for unconditional "
        "love, the kind that asks for nothing in return. Both forms help you understand "
        "yourself more deeply, so that you see your own heart without fear. Choose the form "
        "that speaks to you, or keep both, and let their soft light show you the quiet truth "
        "of who you are and the love that is already within you. Let it guide you inward.",
        "28 selenite"},
    {26, "Lapis Lazuli",
        "Lapis Lazuli is tied to Taurus, and it is found in the United States, in "
        "Afghanistan and in Russia. Its colour is a deep sky-blue. It subdues Saturn, and in "
        "India it is used to protect children. It favours the fine arts, so if you paint, "
        "sing or write, it will help you. If laziness holds you back, it energises you and "
        "gets you moving again. It is also said to ease psychic troubles, diabetic troubles, "
        "and troubles of the eyes and the liver. Keep it near you as a guardian and a spur, "
        "and let its blue remind you of the open sky above, where there is always room for "
        "you to grow. Its blue has inspired artists and kings for thousands of years.",
        "29 lapiz lazuli"},
    {27, "Celestite",
        "Celestite is a pale blue stone, the colour of the sky on a clear day. It calms your "
        "heart and your soul, and it purges the anxiety and fear that have settled in you. "
        "It improves your communication, so that you can say what you mean without strain, "
        "and it helps you through tricky situations when you do not know which way to turn. "
        "It deepens your concentration in meditation. It is also said to be good for your "
        "bones, your throat and your spine. Keep it where you rest or where you speak with "
        "others, and let its gentle blue open a quiet space inside you, as wide and as "
        "peaceful as the sky. Breathe slowly, and let the sky in your hand bring you peace.",
        "30 celestite"},
    {28, "Citrine",
        "Your third chakra rules your personal power and your will. Citrine, a golden orange "
        "stone, balances it, so that your strength does not turn into manipulation or greed. "
        "It helps you balance material gain with spiritual gain, so that you can prosper "
        "without losing yourself. It is also said to heal your digestion. Keep it with you "
        "when you make plans for your work or your money, and let its golden light remind "
        "you that true power serves others as well as yourself, and that a warm heart is "
        "worth more than any treasure. Balance is the source of lasting wealth and peace.",
        "31 citrine"},
    {29, "Chrysocolla",
        "Chrysocolla is the peace-inducing stone. Its bluish green colour is like a wooded "
        "hill beside a lake. It soothes your tension, your anxiety, your depression and your "
        "panic, and it brings out your compassion and your power to forgive. If aggression "
        "rises in you, it softens it and turns it into understanding. Hold it when your "
        "nerves are tight, and picture that quiet hill by the water; let its calm become "
        "your own, and you will find it easier to forgive others and yourself, and to meet "
        "the world with an open heart. Peace begins in you and spreads outward.",
        "32 chrysocolla"},
    {30, "Aquamarine",
        "Aquamarine has long been esteemed. Roman fishermen and sailors carried it to "
        "protect them from drowning. Its name means water of the sea, and it is your guide "
        "across the ocean of knowledge, keeping you afloat as you explore new waters. It "
        "helps mothers in their care and brings harmony to marriages. If you feel guilty "
        "about harsh words you have spoken, it eases that guilt and guides your speech, so "
        "that next time your words come out gentle and true. Keep it near you when you must "
        "speak from the heart, and let its clear, sea-blue light calm your tongue and your "
        "mind. Like the sailors of old, you will find your way safely home, however wide and "
        "deep the waters you must cross. Trust its gentle tide.",
        "33 aquamarine"},
};

static_assert(sizeof(Entries) / sizeof(Entries[0]) == Count);

constexpr bool positionsMatchIndices()
{
    for (int i = 0; i < Count; ++i) {
        if (Entries[i].position != i)
            return false;
    }
    return true;
}
static_assert(positionsMatchIndices(), "a row's position must equal its index");

} // namespace

const CrystalEntry &entry(int position)
{
    Q_ASSERT(position >= 0 && position < Count);
    return Entries[position];
}

QString picturePath(const char *pictureKey)
{
    // Resource file names carry no spaces or apostrophes; deriving them here
    // keeps each key written down only once.
    QString fileName = QString::fromLatin1(pictureKey).toLower();
    fileName.remove(QLatin1Char('\''));
    fileName.replace(QLatin1Char(' '), QLatin1Char('-'));
    return QStringLiteral(":/assets/pictures/") + fileName + QStringLiteral(".jpg");
}

} // namespace CrystalCatalogue
