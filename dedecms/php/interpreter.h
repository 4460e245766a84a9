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
    // Counts work in proportion to its cost (bytes made, array entries
    // searched), so that a loop over large values stops as soon as a loop
    // of small ones would.
    void Charge(std::size_t units);

    Host& host_;
    std::map<std::string, Value> variables_;
    // Variables bound by `global $name` to what the host holds as no value:
    // the page's objects, such as $dsql, whose methods the host may answer.
    std::set<std::string> hostObjects_;
    std::string echoed_;
    long steps_ = 0;
    std::size_t work_ = 0;
    bool returned_ = false;
    // break or continue met, until the loop takes it.
    enum class Jump : unsigned char { None, Break, Continue } jump_ = Jump::None;
    bool Stopped() const { return returned_ || jump_ != Jump::None; }
    void RunLoopBody(const Node& body, bool* leave);
};

// The binary operators of PHP 7 on two values: + - * / % ** . and the comparisons.
Value ApplyBinary(const std::string& op, const Value& a, const Value& b);

}  // namespace zentaro::dedecms::php
