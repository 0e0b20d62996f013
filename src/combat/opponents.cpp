/*
 * Holds the fixed table of fightable opponents and the two ways to read it, whole or by id. Each
 * row is filled by position, so the columns must keep the order of Opponent's fields: five strike
 * ranges, the escape range, the flight factor, the remains and, if there is one, the harvest.
 * Empty braces mean that the opponent has no strike of that kind. The table is constant, so its
 * readers can share it; the health that changes in a fight is kept in GameState.
 */
#include "combat/opponents.h"

namespace orvane {
namespace {

// Zero is a marker here and not the low end of the scale. The factor times the share of health
// left is what a roll to flee must beat, so 200 gives 200 at full health, 100 at half and 50 at a
// quarter, and a lower factor makes an opponent give up sooner. By the same sum zero would be the
// easiest mark to beat, so code that reads the factor has to test for never_flees before it
// multiplies.
constexpr int never = Opponent::never_flees;

// Fills the last column for opponents that yield food. The two numbers become the ends of the
// amount in that order, so rations(2, 3) stands for a range from 2 to 3, and equal ends, as in
// rations(1, 1), fix the amount at one. A row without a harvest leaves the column out and gets
// Harvest's defaults, with a null good, so test the good before using the rest. The remains do not
// tell the two apart: Toad and Owl are both carcasses, but only Owl has rations.
constexpr Harvest rations(int low, int high) {
  return {goods::food, "rations", {low, high}};
}
// Works as rations does, for another good. Three rows use it: Dragoon, Drake and Plague. The first
// two also breathe fire, but nothing ties fuel to fire, as Plague has none. A row has room for one
// harvest, so no opponent yields both rations and fuel.
constexpr Harvest fuel(int low, int high) {
  return {goods::fuel, "fuel", {low, high}};
}

// clang-format off
constexpr Opponent opponent_table[] = {
    // id              normal    rad.    virus   fire     shock   escape    flees
    {"Vine",           {1, 2},   {1, 4}, {},     {},      {},     {40, 80}, never, Remains::carcass, rations(1, 2)},
    {"Bird",           {1, 4},   {},     {},     {},      {},     {40, 80}, 50,    Remains::carcass, rations(1, 1)},
    {"Mole",           {2, 4},   {1, 2}, {},     {},      {},     {40, 80}, 50,    Remains::carcass, rations(1, 2)},
    {"Snake",          {1, 2},   {},     {1, 4}, {},      {},     {20, 80}, 100,   Remains::carcass, rations(1, 1)},
    {"Toad",           {2, 4},   {4, 8}, {2, 4}, {},      {0, 4}, {40, 80}, 50,    Remains::carcass},
    {"Puss",           {1, 10},  {},     {},     {},      {},     {20, 80}, 100,   Remains::carcass, rations(1, 2)},
    {"Bat",            {1, 4},   {},     {1, 4}, {},      {},     {20, 80}, 100,   Remains::carcass},
    {"Owl",            {2, 8},   {},     {},     {},      {},     {20, 80}, 100,   Remains::carcass, rations(1, 2)},
    {"Dragoon",        {2, 6},   {},     {},     {4, 8},  {},     {20, 80}, 100,   Remains::carcass, fuel(1, 2)},
    {"Hound",          {4, 10},  {1, 2}, {},     {},      {},     {20, 50}, 100,   Remains::carcass},
    {"Monkey",         {6, 12},  {},     {},     {},      {},     {20, 60}, 100,   Remains::carcass, rations(1, 3)},
    {"Pig",            {4, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::carcass, rations(2, 3)},
    {"Komodo",         {6, 12},  {},     {1, 2}, {},      {},     {20, 40}, 200,   Remains::carcass, rations(1, 3)},
    {"Cat",            {6, 14},  {},     {1, 2}, {},      {},     {0, 30},  100,   Remains::carcass, rations(2, 3)},
    {"Brute",          {6, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::carcass, rations(3, 5)},
    {"Gator",          {6, 20},  {1, 4}, {1, 4}, {},      {},     {20, 50}, 200,   Remains::carcass},
    {"Roach",          {1, 2},   {1, 2}, {},     {},      {},     {20, 80}, 100,   Remains::carcass, rations(1, 1)},
    {"Bug",            {1, 8},   {},     {},     {},      {},     {20, 80}, 100,   Remains::carcass, rations(1, 2)},
    {"Fly",            {1, 2},   {1, 4}, {},     {},      {},     {40, 80}, 50,    Remains::carcass, rations(1, 1)},
    {"Crab",           {4, 8},   {},     {},     {},      {},     {20, 60}, 200,   Remains::carcass, rations(1, 3)},
    {"Scorpion",       {4, 10},  {1, 6}, {},     {},      {},     {20, 50}, 200,   Remains::carcass, rations(1, 2)},
    {"Mantis",         {4, 12},  {},     {},     {},      {},     {20, 50}, 200,   Remains::carcass, rations(1, 3)},
    {"Wasp",           {2, 8},   {1, 6}, {},     {},      {},     {20, 50}, 100,   Remains::carcass},
    {"Worm",           {1, 4},   {1, 4}, {1, 4}, {},      {},     {20, 40}, 100,   Remains::carcass},
    {"Rex",            {4, 14},  {},     {1, 4}, {},      {},     {10, 30}, 300,   Remains::carcass},
    {"Bigfoot",        {10, 14}, {},     {},     {},      {},     {0, 30},  300,   Remains::carcass},
    {"Wolf",           {8, 14},  {1, 2}, {},     {},      {},     {0, 15},  200,   Remains::carcass},
    {"Drake",          {4, 10},  {},     {},     {1, 10}, {},     {0, 30},  300,   Remains::carcass, fuel(1, 3)},
    {"Robot",          {1, 8},   {},     {},     {},      {0, 2}, {10, 40}, never, Remains::machine},
    {"Protocol",       {1, 12},  {},     {},     {},      {0, 2}, {10, 40}, never, Remains::machine},
    {"Slave",          {2, 12},  {},     {},     {},      {0, 4}, {10, 30}, never, Remains::machine},
    {"Electron",       {4, 12},  {},     {},     {},      {0, 4}, {10, 30}, never, Remains::machine},
    {"Corpronator",    {4, 16},  {},     {},     {},      {0, 6}, {0, 30},  never, Remains::machine},
    {"Security",       {6, 16},  {},     {},     {},      {0, 6}, {0, 30},  never, Remains::machine},
    {"Destroyer",      {8, 20},  {},     {},     {},      {0, 8}, {0, 20},  never, Remains::machine},
    {"Spidertron",     {6, 16},  {},     {},     {},      {0, 6}, {0, 30},  100,   Remains::machine},
    {"Dogtron",        {4, 8},   {},     {},     {},      {0, 6}, {0, 30},  100,   Remains::machine},
    {"Cyborg",         {8, 20},  {},     {},     {},      {0, 8}, {0, 50},  100,   Remains::machine},
    {"Leech",          {1, 2},   {},     {1, 4}, {},      {},     {40, 80}, never, Remains::carcass},
    {"Shroom",         {1, 2},   {1, 2}, {1, 2}, {},      {},     {30, 60}, never, Remains::carcass},
    {"Tarantella",     {3, 10},  {1, 8}, {1, 8}, {},      {},     {20, 50}, never, Remains::carcass, rations(1, 2)},
    {"Mutant",         {1, 12},  {},     {1, 4}, {},      {},     {20, 40}, never, Remains::corpse},
    {"Mummy",          {2, 12},  {},     {1, 6}, {},      {},     {10, 30}, never, Remains::carcass},
    {"Plague",         {2, 12},  {1, 6}, {1, 6}, {},      {},     {10, 30}, never, Remains::carcass, fuel(1, 4)},
    {"Creeper",        {4, 12},  {},     {},     {},      {},     {20, 80}, 50,    Remains::vanishes},
    {"Lurker",         {6, 12},  {1, 4}, {1, 4}, {},      {},     {40, 80}, 200,   Remains::carcass},
    {"Scavenger",      {4, 10},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Bulleteer",      {4, 10},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Engineer",       {4, 10},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Fueler",         {4, 10},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Trapper",        {4, 12},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Alchemist",      {4, 8},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Explosionist",   {4, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Punk",           {2, 8},   {},     {},     {},      {},     {0, 30},  300,   Remains::body},
    {"Thug",           {4, 8},   {},     {},     {},      {},     {0, 30},  300,   Remains::body},
    {"Scum",           {4, 10},  {},     {},     {},      {},     {0, 30},  300,   Remains::body},
    {"Bandit",         {4, 12},  {},     {},     {},      {},     {0, 30},  300,   Remains::body},
    {"Outlaw",         {4, 14},  {},     {},     {},      {},     {0, 30},  never, Remains::body},
    {"Psychopath",     {4, 16},  {},     {},     {},      {},     {0, 30},  never, Remains::body},
    {"Explorer",       {4, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Pathfinder",     {5, 10},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Tracker",        {5, 8},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Scout",          {4, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Ranger",         {4, 14},  {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Lookout",        {4, 6},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Healer",         {5, 8},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Witch",          {5, 8},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Virologist",     {5, 8},   {},     {},     {},      {},     {20, 50}, 200,   Remains::body},
    {"Duelist",        {5, 8},   {},     {},     {},      {},     {0, 10},  never, Remains::unknown},
    {"Master Duelist", {5, 8},   {},     {},     {},      {},     {0, 10},  never, Remains::unknown},
    {"Daibushi",       {5, 8},   {},     {},     {},      {},     {0, 10},  never, Remains::unknown},
    {"Beast",          {5, 8},   {},     {},     {},      {},     {0, 10},  never, Remains::carcass},
    {"Mother",         {5, 8},   {},     {},     {},      {},     {0, 10},  never, Remains::carcass},
};
// clang-format on

}  // namespace

// The span takes its length from the array, so a new row is included without a count to keep up.
// It views the table in place, in the order written, and stays valid for the whole run, as the
// array is static.
std::span<const Opponent> opponents() {
  return opponent_table;
}

// The result points into the table itself, so it needs no release and outlives the call, but it
// must be tested for null before use. The id is the key of a row: two rows with one id could not
// be told apart here, and a changed spelling, even in the space of "Master Duelist", would lose
// the match.
const Opponent* find_opponent(std::string_view id) {
  return find_row(opponent_table, id);
}

}  // namespace orvane
