// What a designer typically types into each field a composer reads: the
// catalogue's compositions with these values must pass the template checks.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace zentaro::testing {

// What a designer typically types into each field a composer reads.
inline const std::map<std::string, std::string, std::less<>> kTypicalValues = {
    {"编辑框2", "10"},           {"编辑框4", "top"},          {"编辑框3", "1"},
    {"编辑框5", "0"},            {"调用条数_编辑框6", "10"},  {"标题长度_编辑框1", "30"},
    {"排序方式_编辑框2", "pubdate"}, {"频道ID_编辑框1", "1"}, {"缩略图宽_编辑框", "120"},
    {"自定属性_编辑框", "c"},    {"简介长度_编辑框", "160"},  {"缩略图高_编辑框", "90"},
    {"增加字段_编辑框", "body"}, {"显示天数_编辑框", "7"},    {"栏目ID_编辑框", "1"},
    {"文字长度_编辑框2", "24"},  {"链接数量_编辑框", "20"},   {"链接类型_编辑框", "textall"},
    {"显示条数_编辑框", "20"},   {"生成标签_编辑框", "80"},   {"相关文章_编辑框", "1"},
    {"标题长度_编辑框", "30"},   {"调用条数_编辑框", "10"},   {"列表页分页_编辑框1", "5"},
    {"编辑框6", "20"},           {"编辑框8", "30"},           {"组合框1", "new"},
    {"组合框2", "0"},            {"Flash宽度_编辑框", "300"}, {"Flash高度_编辑框", "200"},
    {"数目_编辑框", "5"},
};

}  // namespace zentaro::testing
