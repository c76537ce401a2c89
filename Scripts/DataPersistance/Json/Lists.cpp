// The contact, call and colour lists and the picture dictionaries, each kept in the file as
// parallel lists.

#include "Scripts/DataPersistance/Json/Columns.h"

namespace profilejson {
namespace {
// In this and the enums below, each value is an index into the key array that follows it, so a new
// list needs its entry at the same place in both. ContactInd is 2, and contactKeys[2] is "ind".
enum { ContactNames, ContactNumbers, ContactInd, ContactBigPictures };
constexpr const char* contactKeys[] = {"names", "numbers", "ind", "bigPictures"};

enum { CallNames, CallNumbers, CallStates, CallDaysAgos, CallInd };
constexpr const char* callKeys[] = {"names", "numbers", "callStates", "daysAgos", "ind"};

enum { Red, Green, Blue, Alpha };
constexpr const char* colorKeys[] = {"color_r", "color_g", "color_b", "color_a"};

enum { PictureKeys, PictureValues };
constexpr const char* pictureKeys[] = {"keys", "values"};
} // namespace

// An empty contact pointer is skipped in all four lists at once, which keeps the lists equally
// long and their positions aligned.
Out write(const SerializableContactList& list)
{
    ColumnWriter out(contactKeys);
    for (const ContactPtr& contact : list.items) {
        if (!contact)
            continue;
        out.add(ContactNames, contact->name);
        out.add(ContactNumbers, contact->number);
        out.add(ContactInd, contact->index);
        out.add(ContactBigPictures, contact->bigPicture);
    }
    return out.finish();
}

// The length of `ind` decides the number of contacts. With three entries in `ind` and two in
// `names`, the third contact gets an empty name; with two in `ind`, a third name is dropped.
void read(const In& json, ReadContext& context, SerializableContactList& list)
{
    const ColumnReader in(json, context, contactKeys);
    const auto names = in.get<QString>(ContactNames);
    const auto numbers = in.get<QString>(ContactNumbers);
    const auto ind = in.get<int>(ContactInd);
    const auto bigPictures = in.get<bool>(ContactBigPictures);
    // Cleared only after every list was read, so a value of the wrong kind throws before the old
    // contacts are gone.
    list.items.clear();
    for (std::size_t i = 0; i < ind.size(); ++i)
        list.items.push_back(std::make_shared<Contact>(
            Contact{ind[i], cell(names, i), cell(numbers, i), cell(bigPictures, i)}));
}

Out write(const SerializableCallList& list)
{
    ColumnWriter out(callKeys);
    for (const CallPtr& call : list.items) {
        if (!call)
            continue;
        out.add(CallNames, call->name);
        out.add(CallNumbers, call->number);
        out.add(CallStates, call->callState);
        out.add(CallDaysAgos, call->daysAgo);
        out.add(CallInd, call->index);
    }
    return out.finish();
}

// Counts the calls by `ind`, as the contacts are counted.
void read(const In& json, ReadContext& context, SerializableCallList& list)
{
    const ColumnReader in(json, context, callKeys);
    const auto names = in.get<QString>(CallNames);
    const auto numbers = in.get<QString>(CallNumbers);
    const auto states = in.get<QString>(CallStates);
    const auto daysAgos = in.get<int>(CallDaysAgos);
    const auto ind = in.get<int>(CallInd);
    list.items.clear();
    // The empty braces fill the member between the number and daysAgo, which has no list in the
    // file and so starts empty after each load.
    for (std::size_t i = 0; i < ind.size(); ++i)
        list.items.push_back(std::make_shared<Call>(
            Call{ind[i], cell(names, i), cell(numbers, i), {}, cell(daysAgos, i), cell(states, i)}));
}

Out write(const SerializableColorList& list)
{
    ColumnWriter out(colorKeys);
    for (const ColorValue& color : list.items) {
        out.add(Red, color.r);
        out.add(Green, color.g);
        out.add(Blue, color.b);
        out.add(Alpha, color.a);
    }
    return out.finish();
}

// Here the alpha list counts the entries, which is why a[i] is read directly while the other three
// go through cell. A colour without its red entry gets 0 for red.
void read(const In& json, ReadContext& context, SerializableColorList& list)
{
    const ColumnReader in(json, context, colorKeys);
    const auto r = in.get<double>(Red);
    const auto g = in.get<double>(Green);
    const auto b = in.get<double>(Blue);
    const auto a = in.get<double>(Alpha);
    list.items.clear();
    for (std::size_t i = 0; i < a.size(); ++i)
        list.items.push_back({cell(r, i), cell(g, i), cell(b, i), a[i]});
}

Out write(const SerializablePictureDictionary& dictionary)
{
    ColumnWriter out(pictureKeys);
    // Adding the key and its value in the same pass puts both at the same position, the only link
    // between them in the file.
    for (const QString& key : dictionary.keys()) {
        out.add(PictureKeys, key);
        out.add(PictureValues, dictionary.value(key));
    }
    return out.finish();
}

// The keys decide the number of entries, and a key without a value gets an empty string.
void read(const In& json, ReadContext& context, SerializablePictureDictionary& dictionary)
{
    const ColumnReader in(json, context, pictureKeys);
    const auto keys = in.get<QString>(PictureKeys);
    const auto values = in.get<QString>(PictureValues);
    dictionary.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Without this check a repeated key would reach set a second time. For the keys a, b, a
        // the fault is raised at the third, when the dictionary already holds a and b.
        if (dictionary.contains(keys[i])) {
            // The Key that get opened ended with that call, so one is opened again around this
            // fault.
            ReadContext::Key key(context, pictureKeys[PictureKeys]);
            context.fail("holds \"" + keys[i].toStdString() + "\" twice");
        }
        dictionary.set(keys[i], cell(values, i));
    }
}

} // namespace profilejson
