// Runs the tree of a piece of PHP with PHP 7's semantics, in a scope of its own.
#pragma once

#include <map>
#include <set>
#include <string>

#include "dedecms/php/host.h"
#include "dedecms/php/syntax.h"

namespace zentaro::dedecms::php {

class Interpreter {
public:
    explicit Interpreter(Host& host) : host_(host) {}

    void Set(const std::string& variable, Value v) { variables_[variable] = std::move(v); }
    Value Get(const std::string& variable) const;

    // Throws Unsupported for what is beyond it, SyntaxError for PHP's own errors.
    void Run(const Node& statements);
    Value Evaluate(const Node& expression);
    // What echo and print wrote.
    const std::string& Echoed() const { return echoed_; }

private:
    void Execute(const Node& statement);
    Value& Reference(const Node& target);
    Value Read(const Node& expression, bool quiet);
    Value Call(const Node& call);
    Value CallMethod(const Node& call);
    Value Assign(const Node& node);
    Value Increment(const Node& node);
    bool IsSet(const Node& target);
    void Step();

    Host& host_;
    std::map<std::string, Value> variables_;
    // Variables bound by `global $name` to what the host holds as no value:
    // the page's objects, such as $dsql, whose methods the host may answer.
    std::set<std::string> hostObjects_;
    std::string echoed_;
    long steps_ = 0;
    bool returned_ = false;
};

// The binary operators of PHP 7 on two values: + - * / % ** . and the comparisons.
Value ApplyBinary(const std::string& op, const Value& a, const Value& b);

}  // namespace zentaro::dedecms::php
