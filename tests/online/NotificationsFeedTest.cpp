/*
 * Tests how a notifications feed is parsed and which of its notifications may be shown, without
 * network or window. Small builders assemble XML bodies, parse() runs them through
 * parseNotificationsFeed() and gathers its outputs, and tables of cases compare the results. The
 * outcomes form three levels: a fault in the document loses the whole feed, a bad value loses one
 * notification with a skipped line, and a well-formed notification can still be turned down by
 * isEligible() with a reason. The builders compute picture hashes with urlHash(), so a case fails
 * for the one thing it changes.
 */
#include "online/MNotification.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace notificationsfeedtest {

// A feed of the given notification bodies under the right root.
QByteArray feedOf(const QList<QByteArray>& notifications)
{
    // The bodies go in as they stand, without escaping, so a body that is not well formed breaks
    // the whole feed and not just its own notification.
    QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<CurrentNotifications>\n";
    for (const QByteArray& notification : notifications)
        body += "  <Notification>" + notification + "</Notification>\n";
    return body + "</CurrentNotifications>\n";
}

// The elements of a complete notification with the given ID and its
// picture's right hash, followed by the extra elements.
QByteArray completeNotification(int id, const QByteArray& extra = {})
{
    // The ID is part of the address, so ID 3 gets n3.png and a hash of its own. The extra elements
    // come last, which lets them replace an earlier value.
    const QByteArray image = "https://pictures.example.org/n" + QByteArray::number(id) + ".png";
    return "<ID>" + QByteArray::number(id) + "</ID><ImageURL>" + image + "</ImageURL><hURL>"
         + urlHash(QUrl(QString::fromLatin1(image))).toLatin1() + "</hURL>" + extra;
}

struct ParseResult
{
    // The defaults describe a failed parse without output, and parse() starts from a new object,
    // so nothing carries over from one feed to the next.
    bool valid = false;
    QList<MNotification> notifications;
    QString error;
    QStringList skipped;
};

ParseResult parse(const QByteArray& body)
{
    ParseResult result;
    // The flag speaks for the document alone: a feed whose notifications were all skipped is still
    // valid, with their faults in skipped and error left for the document's own.
    result.valid = parseNotificationsFeed(body, result.notifications, result.error, result.skipped);
    return result;
}

// The one notification read from a feed holding just this body, with the
// parse's skipped line when it was refused.
ParseResult parseOne(const QByteArray& notification)
{
    return parse(feedOf({notification}));
}

MNotificationContext context(int lastShownId = 12)
{
    MNotificationContext c;
    // Edition 6 has the bit 32 in the feed's table, and platform 1 is matched by a notification
    // for Windows.
    c.edition = 6;
    c.version = MVersion(3, 7, 0, 0);
    c.platform = 1;
    // A fixed day keeps the reasons that quote dates the same whenever the tests run.
    c.today = QDate(2026, 3, 10);
    c.lastShownId = lastShownId;
    return c;
}

// An eligible notification in every respect for context(): the picture's
// address and its right hash.
MNotification eligibleNotification()
{
    MNotification notification;
    // ID 20 is above the 12 that context() gives as last shown. The fields not set here keep their
    // defaults, which admit the edition, version, platform and day of context().
    notification.id = 20;
    notification.imageUrl = QUrl(QStringLiteral("https://pictures.example.org/n20.png"));
    notification.imageHash = urlHash(notification.imageUrl);
    return notification;
}

} // namespace notificationsfeedtest

using namespace notificationsfeedtest;

TEST(NotificationsFeedTest, DocumentFaultsMakeTheWholeFeedInvalid)
{
    struct Case
    {
        const char* name;
        QByteArray body;
        // Only the beginning is compared, since what follows the line number is the XML reader's
        // own wording.
        QString errorStart;
    };
    const Case cases[] = {
        {"empty body", {}, QStringLiteral("Premature end of document")},
        {"wrong root", "<Notifications><Notification>" + completeNotification(3) + "</Notification></Notifications>",
         QStringLiteral("Root element is <Notifications>, not <CurrentNotifications>")},
        {"root in other case", "<currentnotifications/>",
         QStringLiteral("Root element is <currentnotifications>, not <CurrentNotifications>")},
        // A good notification before the fault does not survive it.
        {"broken after a good one",
         "<CurrentNotifications>\n<Notification>" + completeNotification(3) + "</Notification>\n<Notification><ID>4",
         QStringLiteral("Line 3: ")},
        {"mismatched tags", "<CurrentNotifications><Notification></CurrentNotifications>", QStringLiteral("Line 1: ")},
    };
    for (const Case& c : cases) {
        const ParseResult result = parse(c.body);
        EXPECT_FALSE(result.valid) << c.name;
        EXPECT_TRUE(result.error.startsWith(c.errorStart)) << c.name << ": " << result.error.toStdString();
        // Notifications read before the fault must be dropped again, so a caller gets either the
        // whole feed or nothing.
        EXPECT_TRUE(result.notifications.isEmpty()) << c.name;
    }
    // An empty root is a valid feed without notifications.
    const ParseResult empty = parse("<CurrentNotifications/>");
    // An empty list alone does not tell a fault from a feed with nothing to say; the flag and the
    // empty error do.
    EXPECT_TRUE(empty.valid);
    EXPECT_TRUE(empty.error.isEmpty());
    EXPECT_TRUE(empty.notifications.isEmpty());
}

TEST(NotificationsFeedTest, ABadNotificationIsSkippedWithItsFirstFaultAndTheOthersStay)
{
    struct Case
    {
        const char* name;
        QByteArray notification;
        QString skipped;
    };
    // The number in the skipped line is the ID read so far, and 0 when none could be read, so an
    // ID of "seven" is reported under notification 0. The ID 99999999999 is beyond 2147483647, the
    // largest int. Dates with dashes are month first, which makes 2-30-2026 the 30th of February,
    // a day that does not exist.
    const Case cases[] = {
        {"no hash", "<ID>7</ID><ImageURL>https://pictures.example.org/7.png</ImageURL>",
         QStringLiteral("Notification 7: hURL is missing")},
        // The value error comes first: the ID was there, only wrong.
        {"ID of 0", "<ID>0</ID><ImageURL>https://p.example.org/0.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 0: ID must be a positive integer, not \"0\"")},
        {"ID not a number", "<ID>seven</ID><ImageURL>https://p.example.org/7.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 0: ID must be a positive integer, not \"seven\"")},
        {"ID beyond an int", "<ID>99999999999</ID><ImageURL>https://p.example.org/7.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 0: ID must be a positive integer, not \"99999999999\"")},
        {"no ID", "<ImageURL>https://p.example.org/7.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 0: ID is missing")},
        // Element names are compared exactly.
        {"ID in lower case", "<id>5</id><ImageURL>https://p.example.org/5.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 0: ID is missing")},
        {"no picture", "<ID>8</ID><hURL>x</hURL>",
         QStringLiteral("Notification 8: ImageURL is missing or is not an absolute http(s) URL")},
        {"picture on this computer", "<ID>8</ID><ImageURL>file:///etc/passwd</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 8: ImageURL is missing or is not an absolute http(s) URL")},
        {"relative picture", "<ID>8</ID><ImageURL>/pictures/8.png</ImageURL><hURL>x</hURL>",
         QStringLiteral("Notification 8: ImageURL is missing or is not an absolute http(s) URL")},
        {"day-first date", completeNotification(9, "<StartDate>15.03.2025</StartDate>"),
         QStringLiteral("Notification 9: StartDate is not a recognized date: \"15.03.2025\"")},
        {"impossible end date", completeNotification(9, "<EndDate>2-30-2026</EndDate>"),
         QStringLiteral("Notification 9: EndDate is not a recognized date: \"2-30-2026\"")},
        {"mask not a number", completeNotification(9, "<ForProducts>all</ForProducts>"),
         QStringLiteral("Notification 9: ForProducts must be an integer, not \"all\"")},
        {"five version parts", completeNotification(9, "<MinVersion>3.7.0.0.1</MinVersion>"),
         QStringLiteral("Notification 9: MinVersion is not a version number: \"3.7.0.0.1\"")},
        {"version with a letter", completeNotification(9, "<MaxVersion>4.0b</MaxVersion>"),
         QStringLiteral("Notification 9: MaxVersion is not a version number: \"4.0b\"")},
        // A part that no 32-bit number holds would overflow the conversion.
        {"version part too long", completeNotification(9, "<MaxVersion>4.99999999999</MaxVersion>"),
         QStringLiteral("Notification 9: MaxVersion is not a version number: \"4.99999999999\"")},
        // Digits of another script are no version digits.
        {"version in Arabic digits", completeNotification(9, "<MinVersion>\xd9\xa3.\xd9\xa7</MinVersion>"),
         QStringLiteral("Notification 9: MinVersion is not a version number: \"\u0663.\u0667\"")},
        {"unknown platform", completeNotification(9, "<Platform>linux</Platform>"),
         QStringLiteral("Notification 9: Platform is not recognized: \"linux\"")},
        // Only the first fault is told; a later value does not clear it.
        {"first fault wins", completeNotification(9, "<Platform>x</Platform><StartDate>1.1.1</StartDate>"),
         QStringLiteral("Notification 9: Platform is not recognized: \"x\"")},
        {"fault stays when replaced", completeNotification(9, "<Platform>x</Platform><Platform>win</Platform>"),
         QStringLiteral("Notification 9: Platform is not recognized: \"x\"")},
    };
    for (const Case& c : cases) {
        // The bad notification stands between two good ones: 2 shows that earlier results are
        // kept, and 3 that the parser finds its way to the next element after a fault.
        const ParseResult result = parse(feedOf({completeNotification(2), c.notification, completeNotification(3)}));
        EXPECT_TRUE(result.valid) << c.name << ": " << result.error.toStdString();
        // The whole list is compared, so a second line for the same notification would fail as
        // well.
        EXPECT_EQ(result.skipped, QStringList{c.skipped}) << c.name;
        // This must stop the test on failure, because the next lines index into the list.
        ASSERT_EQ(result.notifications.size(), 2) << c.name;
        EXPECT_EQ(result.notifications[0].id, 2) << c.name;
        EXPECT_EQ(result.notifications[1].id, 3) << c.name;
    }
}

TEST(NotificationsFeedTest, ValuesAreReadInTheirFormsAndEmptyOnesKeepTheDefaults)
{
    struct Case
    {
        const char* name;
        QByteArray extra;
        // Gets the parsed notification and holds the expectations of its case, so each case checks
        // just the fields it is about.
        std::function<void(const MNotification&)> check;
    };
    const Case cases[] = {
        {"defaults", {},
         [](const MNotification& n) {
             EXPECT_EQ(n.startDate, QDate(2000, 1, 1));
             EXPECT_EQ(n.endDate, QDate(2050, 1, 1));
             // 2047 is the sum of the eleven lowest bits, 1 to 1024. It covers the edition bits of
             // the table tested below, which end at 64.
             EXPECT_EQ(n.forProducts, 2047);
             EXPECT_EQ(n.minVersion, MVersion(1, 0, 0, 0));
             EXPECT_EQ(n.maxVersion, MVersion(10, 0, 0, 0));
             EXPECT_EQ(n.platform, MNotification::AllPlatforms);
             EXPECT_TRUE(n.image2xUrl.isEmpty());
             EXPECT_TRUE(n.clickUrl.isEmpty());
         }},
        {"empty values",
         "<StartDate> </StartDate><EndDate/><ForProducts></ForProducts><MinVersion/><MaxVersion> </MaxVersion>"
         "<Platform/>",
         [](const MNotification& n) {
             // An element that is empty or holds only white space counts as not given. Taken as a
             // value, its empty text would be no date, number or version, and the notification
             // would be skipped.
             EXPECT_EQ(n.startDate, QDate(2000, 1, 1));
             EXPECT_EQ(n.endDate, QDate(2050, 1, 1));
             EXPECT_EQ(n.forProducts, 2047);
             EXPECT_EQ(n.minVersion, MVersion(1, 0, 0, 0));
             EXPECT_EQ(n.maxVersion, MVersion(10, 0, 0, 0));
             EXPECT_EQ(n.platform, MNotification::AllPlatforms);
         }},
        {"month-day-year and ISO dates",
         "<StartDate>3-15-2025</StartDate><EndDate>  2025-03-15\n</EndDate>",
         [](const MNotification& n) {
             // The form 3-15-2025 is read month first. The end date has spaces before it and a
             // line break after it, so both must be trimmed before the date is read.
             EXPECT_EQ(n.startDate, QDate(2025, 3, 15));
             EXPECT_EQ(n.endDate, QDate(2025, 3, 15));
         }},
        {"Qt's text date", "<StartDate>Sat Mar 15 2025</StartDate>",
         [](const MNotification& n) { EXPECT_EQ(n.startDate, QDate(2025, 3, 15)); }},
        {"mask, versions and platform in any case",
         "<ForProducts>48</ForProducts><MinVersion>3.5</MinVersion><MaxVersion>3.9.1.2</MaxVersion>"
         "<Platform>MAC</Platform>",
         [](const MNotification& n) {
             // 48 is 32 plus 16, the bits of editions 6 and 7.
             EXPECT_EQ(n.forProducts, 48);
             EXPECT_EQ(n.minVersion, MVersion(3, 5, 0, 0));
             EXPECT_EQ(n.maxVersion, MVersion(3, 9, 1, 2));
             EXPECT_EQ(n.platform, MNotification::MacOS);
         }},
        {"a repeated element replaces the earlier value", "<Platform>mac</Platform><Platform>Win</Platform>",
         [](const MNotification& n) { EXPECT_EQ(n.platform, MNotification::Windows); }},
        {"child elements and unknown elements are skipped",
         "<Unknown><ID>99</ID></Unknown><ClickURL>https://www.example.org/<b>ignored</b>news</ClickURL>"
         "<hClickURL> 1-AAAA-BBBB-CCCC-DDDD </hClickURL>",
         [](const MNotification& n) {
             // The ID 99 sits inside an unknown element and must not be taken for the
             // notification's own, so the parser has to pass over that element with its children.
             EXPECT_EQ(n.id, 4);
             EXPECT_EQ(n.clickUrl, QUrl(QStringLiteral("https://www.example.org/news")));
             EXPECT_EQ(n.clickHash, QStringLiteral("1-AAAA-BBBB-CCCC-DDDD"));
         }},
        {"double-size picture", "<Image2xResURL>https://pictures.example.org/n4@2x.png</Image2xResURL>"
                                "<hImage2xResURL>1-2222-3333-4444-5555</hImage2xResURL>",
         [](const MNotification& n) {
             EXPECT_EQ(n.image2xUrl, QUrl(QStringLiteral("https://pictures.example.org/n4@2x.png")));
             EXPECT_EQ(n.image2xHash, QStringLiteral("1-2222-3333-4444-5555"));
         }},
    };
    for (const Case& c : cases) {
        const ParseResult result = parseOne(completeNotification(4, c.extra));
        ASSERT_TRUE(result.valid) << c.name;
        // The skipped lines are printed on failure, since a refused notification leaves this list
        // empty and its reason is found only there.
        ASSERT_EQ(result.notifications.size(), 1) << c.name << ": " << result.skipped.join(u'|').toStdString();
        EXPECT_EQ(result.notifications[0].id, 4) << c.name;
        c.check(result.notifications[0]);
    }
}

TEST(NotificationsFeedTest, OnlyNotificationElementsOfTheRootAreRead)
{
    // Notification 5 is complete and would be accepted, but it lies one level too deep, inside
    // Archive. Only 6, a direct child of the root, may come out.
    const ParseResult result = parse("<CurrentNotifications><Archive><Notification>" + completeNotification(5)
                                     + "</Notification></Archive><Notification>" + completeNotification(6)
                                     + "</Notification></CurrentNotifications>");
    ASSERT_TRUE(result.valid);
    ASSERT_EQ(result.notifications.size(), 1);
    EXPECT_EQ(result.notifications[0].id, 6);

    // Reading one notification leaves the reader on its end tag.
    QXmlStreamReader reader("<Notification>" + completeNotification(8) + "<Extra><Deep/></Extra></Notification>");
    // Moves the reader onto the start tag of Notification, the position from which readFromXml()
    // reads.
    ASSERT_TRUE(reader.readNextStartElement());
    MNotification notification;
    // A value left from earlier use, which reading must replace with the 8 of the feed.
    notification.id = 77;
    QString error;
    EXPECT_TRUE(notification.readFromXml(reader, error)) << error.toStdString();
    EXPECT_EQ(notification.id, 8);
    // The nested Extra element is what makes this worth checking: stopping at the end tag of Deep
    // or Extra would leave the caller's reading of the next notification out of step.
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name(), u"Notification");
}

TEST(NotificationsFeedTest, AddressesAreCheckedAndHashedInTheirDisplayForm)
{
    const std::pair<const char*, bool> addresses[] = {
        {"https://pictures.example.org/a.png", true},
        {"HTTP://pictures.example.org/a.png", true},
        {"http://127.0.0.1:8443/a.png", true},
        {"ftp://pictures.example.org/a.png", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:///a.png", false},
        {"/a.png", false},
        {"", false},
    };
    for (const auto& [address, absolute] : addresses)
        EXPECT_EQ(isAbsoluteHttpUrl(QUrl(QString::fromLatin1(address), QUrl::TolerantMode)), absolute) << address;

    // The hashes the feed's producer writes for these addresses (see the
    // digest's own tests): taken over the display text, so an encoded
    // letter hashes as the letter.
    EXPECT_EQ(urlHash(QUrl(QStringLiteral("https://example.org/notifications/a.png"))),
              QStringLiteral("1-JFM7-TTSQ-M9Z3-HPDR"));
    // %C3%A4 is the UTF-8 encoding of the letter ä, so hashing the encoded text instead would give
    // another digest.
    EXPECT_EQ(urlHash(QUrl(QStringLiteral("https://example.org/%C3%A4.png"))), QStringLiteral("1-SPAM-3D75-M6C5-WHQY"));
}

TEST(NotificationsFeedTest, EligibilityRulesGiveTheFirstFailingReason)
{
    const MNotification base = eligibleNotification();
    // Kept apart because some cases overwrite the hash of their copy, while the expected reason
    // names the right one.
    const QString baseHash = base.imageHash;
    struct Case
    {
        const char* name;
        // Changes the notification, the context or both, starting from a pair that is eligible, so
        // one change is enough to reach one rule.
        std::function<void(MNotification&, MNotificationContext&)> change;
        QString reason; // empty: eligible
    };
    const Case cases[] = {
        {"as it is", [](MNotification&, MNotificationContext&) {}, {}},
        {"already shown", [](MNotification& n, MNotificationContext&) { n.id = 12; },
         QStringLiteral("ID 12 is not above the last shown ID 12")},
        {"just above the last shown", [](MNotification& n, MNotificationContext&) { n.id = 13; }, {}},
        {"picture not on the web",
         [](MNotification& n, MNotificationContext&) { n.imageUrl = QUrl(QStringLiteral("file:///etc/passwd")); },
         QStringLiteral("Image URL is not an absolute http(s) URL")},
        // The double-size picture would be fetched in place of the normal
        // one: a local address there must not pass either.
        {"double-size picture on this computer",
         [](MNotification& n, MNotificationContext&) {
             n.image2xUrl = QUrl(QStringLiteral("file:///home/teacher/secret.png"));
             // The hash is made right for the local address, so the refusal must come from the
             // address rule and not from the hash.
             n.image2xHash = urlHash(n.image2xUrl);
         },
         QStringLiteral("2x res image URL is not an absolute http(s) URL")},
        {"ends today",
         [](MNotification& n, MNotificationContext& c) { n.endDate = c.today; }, {}},
        {"starts today",
         [](MNotification& n, MNotificationContext& c) { n.startDate = c.today; }, {}},
        {"starts tomorrow",
         [](MNotification& n, MNotificationContext& c) { n.startDate = c.today.addDays(1); },
         QStringLiteral("Today is outside 2026-03-11 to 2050-01-01")},
        {"ended yesterday",
         [](MNotification& n, MNotificationContext& c) { n.endDate = c.today.addDays(-1); },
         QStringLiteral("Today is outside 2000-01-01 to 2026-03-09")},
        {"other editions only", [](MNotification& n, MNotificationContext&) { n.forProducts = 2047 - 32; },
         QStringLiteral("Not for this product (ForProducts = 2015)")},
        {"this edition only", [](MNotification& n, MNotificationContext&) { n.forProducts = 32; }, {}},
        {"an edition the feed does not know",
         [](MNotification&, MNotificationContext& c) { c.edition = 9; },
         QStringLiteral("Not for this product (ForProducts = 2047)")},
        {"newer versions only", [](MNotification& n, MNotificationContext&) { n.minVersion = MVersion(3, 8, 0, 0); },
         QStringLiteral("For versions 3.08 to 10.00 only")},
        {"older versions only", [](MNotification& n, MNotificationContext&) { n.maxVersion = MVersion(3, 6, 9, 0); },
         QStringLiteral("For versions 1.00 to 3.06.09 only")},
        {"lowest default version", [](MNotification&, MNotificationContext& c) { c.version = MVersion(1, 0, 0, 0); },
         {}},
        {"highest default version",
         [](MNotification&, MNotificationContext& c) { c.version = MVersion(10, 0, 0, 0); }, {}},
        {"above the default range",
         [](MNotification&, MNotificationContext& c) { c.version = MVersion(10, 0, 0, 1); },
         QStringLiteral("For versions 1.00 to 10.00 only")},
        {"below the default range", [](MNotification&, MNotificationContext& c) { c.version = MVersion(0, 9, 0, 0); },
         QStringLiteral("For versions 1.00 to 10.00 only")},
        {"macOS only", [](MNotification& n, MNotificationContext&) { n.platform = MNotification::MacOS; },
         QStringLiteral("For Mac only")},
        {"Windows only", [](MNotification& n, MNotificationContext&) { n.platform = MNotification::Windows; }, {}},
        {"an unknown platform", [](MNotification& n, MNotificationContext&) { n.platform = 5; },
         QStringLiteral("For Unknown only")},
        {"hash in lower case",
         [](MNotification& n, MNotificationContext&) { n.imageHash = n.imageHash.toLower(); },
         QStringLiteral("Wrong hash for image URL.  Should be ") + baseHash},
        {"hash of another address",
         [](MNotification& n, MNotificationContext&) {
             // A well-formed hash, only made from n21.png instead of n20.png, so it must be
             // compared with the picture's own address and not just checked for its form.
             n.imageHash = urlHash(QUrl(QStringLiteral("https://pictures.example.org/n21.png")));
         },
         QStringLiteral("Wrong hash for image URL.  Should be ") + baseHash},
        {"double-size picture without its hash",
         [](MNotification& n, MNotificationContext&) {
             // Setting the address alone leaves its hash empty. The second picture is optional,
             // but once it is named its hash has to match.
             n.image2xUrl = QUrl(QStringLiteral("https://pictures.example.org/n20@2x.png"));
         },
         QStringLiteral("Wrong hash for 2x res image URL.  Should be ")
             + urlHash(QUrl(QStringLiteral("https://pictures.example.org/n20@2x.png")))},
        {"click address with the picture's hash",
         [](MNotification& n, MNotificationContext&) {
             n.clickUrl = QUrl(QStringLiteral("https://www.example.org/news"));
             // This hash is right for the picture, which shows that each address is compared with
             // its own hash.
             n.clickHash = n.imageHash;
         },
         QStringLiteral("Wrong hash for click URL.  Should be ")
             + urlHash(QUrl(QStringLiteral("https://www.example.org/news")))},
        {"every address with its hash",
         [](MNotification& n, MNotificationContext&) {
             n.image2xUrl = QUrl(QStringLiteral("https://pictures.example.org/n20@2x.png"));
             n.image2xHash = urlHash(n.image2xUrl);
             n.clickUrl = QUrl(QStringLiteral("https://www.example.org/news"));
             n.clickHash = urlHash(n.clickUrl);
         },
         {}},
        // The rules are tried in order: the ID is told before the date.
        {"two faults",
         [](MNotification& n, MNotificationContext& c) {
             // ID 3 is below 12 and the start is five days ahead, so both rules fail and the
             // reason shows which was tried first.
             n.id = 3;
             n.startDate = c.today.addDays(5);
         },
         QStringLiteral("ID 3 is not above the last shown ID 12")},
    };
    for (const Case& c : cases) {
        // Each case changes its own copies, so no change reaches the next case.
        MNotification notification = base;
        MNotificationContext current = context();
        c.change(notification, current);
        // Text put in beforehand shows that the reason is written in every case: an eligible
        // notification must clear it, since the expected reason is then empty.
        QString reason = QStringLiteral("left over");
        // One field of the table gives both expectations: an empty reason means eligible, any
        // other text means refused with just that text.
        EXPECT_EQ(notification.isEligible(current, reason), c.reason.isEmpty()) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
}

TEST(NotificationsFeedTest, EditionBitsFollowTheFeedsTable)
{
    // The bits do not follow the order of the editions: 1 has 64 while 3 has 1, so they cannot be
    // worked out by shifting. Numbers outside 1 to 7 give 0, which matches no mask.
    const std::pair<int, int> bits[] = {{1, 64}, {2, 2}, {3, 1}, {4, 8}, {5, 4}, {6, 32}, {7, 16}, {0, 0}, {8, 0},
                                        {-1, 0}};
    for (const auto& [edition, bit] : bits)
        EXPECT_EQ(notificationEditionBit(edition), bit) << edition;
    // The running edition is this one.
    EXPECT_EQ(MNotificationContext::current(QDate(2026, 1, 2), 4).edition, 6);
    // These are the values context() uses, so the eligibility cases above stand for the program as
    // it runs here.
    EXPECT_EQ(MNotificationContext::current(QDate(2026, 1, 2), 4).platform, 1);
}

TEST(NotificationsFeedTest, TheDoubleSizePictureIsForScreensOfRatioTwoOrMore)
{
    MNotification notification = eligibleNotification();
    const QUrl single = notification.imageUrl;
    const QUrl doubled(QStringLiteral("https://pictures.example.org/n20@2x.png"));
    // The ratio is not rounded: 1.99 still takes the single picture, and 2.0 is the first to take
    // the double one.
    const std::pair<qreal, QUrl> withDouble[] = {{1.0, single}, {1.5, single}, {1.99, single}, {2.0, doubled},
                                                 {3.0, doubled}};
    notification.image2xUrl = doubled;
    for (const auto& [ratio, address] : withDouble)
        EXPECT_EQ(notification.imageUrlForRatio(ratio), address) << ratio;
    // Without a double-size address the normal picture serves every screen, so a ratio of 2.0 must
    // not yield an empty address.
    notification.image2xUrl.clear();
    EXPECT_EQ(notification.imageUrlForRatio(2.0), single);
}
