#include "dedecms/reading/engine_reading.h"

#include "dedecms/reading/member_reader.h"
#include "dedecms/reading/tag_reader.h"

namespace zentaro::dedecms {

EngineReading ReadEngine(std::string_view bytes, TemplateEngine engine) {
    EngineReading reading;
    reading.stop = bytes.size();
    reading.engine = engine;
    if (engine == TemplateEngine::Page) {
        TagReader reader(EngineText(bytes));
        ReadTag tag;
        while (reader.Next(tag)) {
            if (tag.kept()) {
                reading.Add(bytes, {tag.start, tag.end}, tag.reading.name, tag.reading.items, tag.inner);
            } else {
                reading.dropped.push_back({tag.start, tag.end});
            }
        }
        if (reader.stop().kind != StopKind::None) reading.stop = reader.stop().at;
    } else if (engine == TemplateEngine::Member) {
        MemberReader reader(bytes);
        MemberTag tag;
        while (reader.Next(tag)) reading.Add(bytes, {tag.start, tag.end}, tag.name, tag.attributes, tag.inner);
        if (reader.stop().kind != MemberStopKind::None) reading.stop = reader.stop().at;
    }
    return reading;
}

}  // namespace zentaro::dedecms
