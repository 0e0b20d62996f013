// Who is who. A row is [name, "skin jaw eyes mouth", ...parts]; within a layer, later parts lie on top.
import * as c from "./clothes.mjs";
import * as f from "./faces.mjs";
import * as h from "./headgear.mjs";
import { acid, ash, blood, bone, brass, ember, ice, indigo, ink, iron, khaki, leather, moss, olive, plum, rust, sand, soot, steel, teal, umber } from "./pen.mjs";

const stranger = ["Stranger", "dark oval blind flat", c.coat(umber), h.bandana(soot), h.hood(umber)];

// By portrait frame.
export const classes = [
  stranger,
  ["Wanderer", "tan square squint flat", c.poncho(leather, rust), c.scarf(blood), f.stubble, f.crop(umber), h.stetson(umber, sand)],
  ["Nomad", "bronze oval hard flat", c.robe(sand, rust), h.bandana(bone), h.turban(bone), c.staff],
  ["Militian", "fair square hard grim", c.shirt(olive), c.bandolier, f.stubble, h.helmet(olive), c.rifle],
  ["Bushidian", "tan oval hard grim", c.robe(indigo, bone), f.topknot(soot), f.goatee(soot), c.sword],
  ["Hunter", "bronze slim lashed flat", c.furs(sand), f.braids(umber), f.cheekPaint(moss), h.slouchHat(moss), c.bow, c.quiver],
  ["Shinobian", "fair slim hard flat", c.robe(soot, iron), h.flyingCap(soot), h.bandana(soot), h.headband(blood), c.twinSwords],
  stranger,
  ["Shaman", "brown gaunt wide flat", c.sash(leather), c.claws, f.locks(ash), f.cheekPaint(bone), h.antlers, h.beastSkull],
  ["Wiz", "fair slim wide smile", c.shirt(bone), c.bowTie(teal), f.spiky(rust), f.freckles, h.spectacles()],
  ["Burglar", "tan square sly smirk", c.poncho(soot, bone), f.stubble, h.domino, h.beanie(iron), c.crowbar],
  ["Postman", "brown oval calm smile", c.shirt(indigo), c.strap, f.moustache(soot), h.kepi(indigo), c.parcel],
  ["Dweller", "pale oval sad flat", c.overalls(teal, ash), f.parted(leather), c.lantern],
  ["Scout", "tan oval calm flat", c.shirt(khaki), h.flyingCap(leather), h.gasMask(olive, brass), c.radio],
  ["Scoundrel", "tan gaunt sly smirk", c.coat(plum, bone), c.tie(soot), f.crop(soot), f.handlebar(soot), h.fedora(soot, blood)],
  stranger,
  ["Lucky", "fair slim lashed grin", c.coat(moss, bone), f.bob(rust), f.freckles, h.bowler(moss), c.cards],
  ["Tinkerer", "fair round calm smile", c.overalls(leather, sand), f.tufts(ash), f.moustache(ash), h.lensEye(brass), c.junkPack],
  ["Engineer", "dark slim lashed smile", c.overalls(rust, iron), f.bob(soot), h.hardHat(brass), c.wrench],
  ["Sharpshooter", "tan slim lashed flat", c.coat(khaki), c.scarf(olive), f.long(sand), h.eyePatch, h.beret(moss), c.scopedRifle],
  ["Monk", "bronze round shut smile", c.sash(ember), c.beads(umber), f.chinPaint(blood), c.halo(brass)],
  ["Mutant", "sick round wide tusks", c.rags(umber), f.boils, f.scar],
  ["Prototype", "metal slim blind flat", c.armour(ash), f.seams, h.electrodes, h.lensEye(ice)],
  ["Cop", "tan square calm grim", c.shirt(indigo), c.tie(soot), c.badge, f.moustache(umber), h.shades, h.peakedCap(indigo)],
  ["Maiden", "fair slim lashed lips", c.robe(bone, teal), f.long(brass), h.flowers(rust)],
  ["Beastman", "tan square hard fangs", c.furs(iron), c.claws, f.mane(leather), f.beard(leather), f.pointedEars(f.skins.tan)],
  ["Dwarf", "fair round hard flat", c.armour(leather), f.longBeard(rust), h.hardHat(iron, true), c.pickaxe],
  ["Camper", "tan round calm smile", c.shirt(blood), f.beard(leather), f.straw, h.cap(khaki), c.bedroll],
  ["Safecracker", "fair gaunt squint smirk", c.coat(iron, bone), c.stethoscope, f.wrinkles, f.crop(ash), h.monocle, h.flatCap(umber)],
  ["Nurse", "brown slim lashed lips", c.shirt(bone), c.armband, f.curls(soot), h.nurseCap],
  ["Hacker", "pale slim calm smirk", c.coat(soot, teal), f.spiky(teal), h.visor(acid), h.headphones(rust)],
  ["Vandal", "fair gaunt wide snarl", c.vest(soot), c.spikes, f.bandPaint(soot), f.mohawk(blood), f.earrings(steel), c.nailBat],
  ["Survivor", "bronze gaunt sad grim", c.coat(olive, ash), f.beard(umber), f.parted(umber), h.bandage],
  ["Warrior", "dark square hard grim", c.armour(steel), f.scar, h.spikedHelmet(iron), c.axe],
  ["Drifter", "tan oval squint smirk", c.coat(leather, sand), c.scarf(teal), f.long(soot), f.stubble, h.raisedGoggles(ember), c.lute],
];

// A faction's people share its colours and stand under its sky: [top, glow, disc], and an emblem.
export const factions = [
  {
    name: "Bunker",
    sky: ["#141c1e", "#3c5a5a", "#8fb0a2"],
    emblem: "hatch",
    people: [
      ["Counsellor", "fair gaunt calm flat", c.uniform(teal), c.medals, f.wrinkles, f.parted(ash), f.goatee(ash), h.spectacles()],
      ["Trooper", "brown square hard grim", c.armour(teal), f.stubble, h.helmet(teal), c.rifle],
      ["Doctor", "tan round sad flat", c.coat(bone, teal), c.stethoscope, f.tufts(iron), f.moustache(iron), h.headMirror],
      ["Biologist", "fair slim lashed smile", c.coat(bone, teal), f.bun(rust), f.freckles, h.spectacles(), c.herbs],
      ["Engineer", "bronze square calm smirk", c.overalls(teal, sand), f.grime, f.beard(soot), h.hardHat(brass), c.wrench],
      ["Guard", "fair square hard grim", c.armour(iron), c.badge, h.visorHelmet(teal, soot)],
      ["Priestess", "dark slim shut lips", c.robe(teal, brass), h.headcloth(bone, teal), c.halo(brass)],
      ["Instructor", "tan slim hard shout", c.uniform(teal), f.bob(ash), h.beret(teal), c.book(umber)],
    ],
  },
  {
    name: "Chambers",
    sky: ["#0e160c", "#4c6628", "#bfd36c"],
    emblem: "cells",
    people: [
      ["Scientist", "pale gaunt wide grin", c.coat(bone, moss), f.mane(ash), h.goggles(acid, steel), c.flask()],
      ["Peacekeeper", "pale square hard flat", c.armour(bone), c.rifle, h.hazmatHood(brass)],
      ["Lobotomist", "pale oval wide flat", c.overalls(ash, bone), h.surgicalMask(ice), h.skullcap(bone), c.syringe],
      ["Recorder", "pale slim sad flat", c.uniform(bone, moss), f.stitches, h.lensEye(acid), h.headphones(steel), c.book(moss)],
    ],
  },
  {
    name: "Outpost",
    sky: ["#2b2412", "#a8762b", "#f4d27a"],
    emblem: "mast",
    people: [
      ["Scout", "bronze slim squint flat", c.shirt(indigo), c.scarf(sand), h.flyingCap(leather), h.raisedGoggles(ice), c.spyglass],
      ["Trademaster", "dark round sly smile", c.coat(indigo, bone), c.keys, f.crop(ash), f.beard(ash), h.eyeshade(olive)],
      ["Postmaster", "fair round calm flat", c.uniform(indigo), f.wrinkles, f.handlebar(bone), h.spectacles(), h.kepi(indigo), c.parcel],
      ["Trickster", "tan gaunt sly grin", c.coat(blood, indigo), c.bowTie(brass), f.long(soot), h.topHat(indigo, blood), c.cards],
    ],
  },
  {
    name: "Hermetics",
    sky: ["#23130c", "#8a4a26", "#e9b070"],
    emblem: "canyon",
    people: [
      ["Priest", "brown gaunt shut flat", c.robe(bone, brass), f.longBeard(bone), h.mitre(bone)],
      ["Scribe", "fair oval squint flat", c.robe(sand, bone), f.wrinkles, f.goatee(leather), h.spectacles(), h.skullcap(bone), c.scroll],
      ["Healer", "tan slim lashed smile", c.robe(sand, bone), f.long(umber), h.headcloth(sand, bone), c.flask(ice)],
      ["Oracle", "pale slim calm lips", c.robe(bone, sand), f.long(bone), f.thirdEye(teal), h.blindfold(sand), c.orb(ice)],
    ],
  },
  {
    name: "Settlement",
    sky: ["#2a2614", "#94853e", "#eadf9a"],
    emblem: "roofs",
    people: [
      ["Merchant", "tan round calm grin", c.coat(rust, bone), c.pendant(brass), f.tufts(leather), f.handlebar(leather), h.flatCap(olive)],
      ["Fool", "fair gaunt wide grin", c.rags(rust), f.tufts(sand), f.freckles, h.jesterCap(rust, olive)],
      ["Ranger", "brown square squint flat", c.coat(leather, olive), c.badge, c.neckerchief(rust), f.moustache(soot), h.stetson(khaki), c.rifle],
      ["Settler", "tan slim sad smile", c.overalls(leather, bone), f.braids(leather), h.kerchief(rust), c.pitchfork],
      ["Trapper", "fair square squint flat", c.furs(sand), f.beard(rust), f.scar, f.pipe, h.furHat(ash)],
    ],
  },
  {
    name: "Bedouins",
    sky: ["#1b1226", "#8a4f4a", "#f3c48a"],
    emblem: "dunes",
    people: [
      ["Witch", "bronze gaunt blind smirk", c.robe(plum, brass), c.claws, f.wrinkles, f.locks(ash), h.circlet(brass), c.flask(ember)],
      ["Navigator", "brown slim lashed flat", c.robe(indigo, brass), h.veil(indigo), h.turban(indigo, brass), c.spyglass],
      ["Storyteller", "tan round shut smile", c.robe(indigo, plum), c.beads(brass), f.wrinkles, f.chinPaint(indigo), h.headcloth(plum, brass), c.lantern],
      ["Amazon", "dark slim lashed lips", c.armour(brass), f.braids(soot), f.cheekPaint(bone), f.earrings(), h.headband(indigo), c.spear],
    ],
  },
  {
    name: "Hashins",
    sky: ["#2a1a12", "#b08d5c", "#b8321f"],
    emblem: "gate",
    people: [
      ["Duelist", "fair slim lashed flat", c.robe(soot, blood), f.bun(soot), f.scar, h.headband(bone), c.twinSwords],
      ["Bushi", "tan square hard grim", c.armour(blood), h.muzzle(soot), h.kabuto(soot), c.sword],
      ["Sage", "tan gaunt shut flat", c.robe(soot, bone), f.wrinkles, f.topknot(bone), f.longBeard(bone)],
      ["Metalsmith", "bronze round hard grim", c.overalls(soot, f.skins.bronze), f.grime, f.stubble, h.headband(blood), c.hammer],
      ["Herbalist", "fair oval shut smile", c.robe(moss, soot), f.long(soot), h.conicalHat(sand), c.herbs],
    ],
  },
  {
    name: "Tecropolis",
    sky: ["#0f141c", "#36506b", "#8fb9cf"],
    emblem: "cog",
    people: [
      ["Scavenger", "tan slim calm flat", c.rags(iron), c.strap, h.goggles(ember, steel), h.respirator(rust), h.beanie(rust), c.junkPack],
      ["Machinist", "dark square calm smirk", c.overalls(rust, iron), f.goatee(ash), h.lensEye(ice), h.weldingMask, c.tank],
      ["Dweller", "fair slim sad grim", c.coat(iron, rust), c.scarf(rust), f.bob(leather), f.grime, h.colander],
      ["Scraper", "bronze square hard snarl", c.armour(rust), f.crop(soot), h.eyePatch, h.muzzle(steel), c.hammer],
    ],
  },
  {
    name: "Tribe",
    sky: ["#1d1408", "#7d5a1c", "#e8a33c"],
    emblem: "rays",
    people: [
      ["Elder", "tan gaunt squint grim", c.furs(leather), c.claws, f.wrinkles, f.long(ash), f.cheekPaint(blood), h.scrapCrown, c.staff],
      ["Hunter", "bronze square hard flat", c.strap, c.claws, f.bandPaint(blood), h.pelt(iron), c.spear],
      ["Gatherer", "fair slim lashed smile", c.rags(sand), c.sash(leather), c.claws, f.locks(rust), f.cheekPaint(blood), c.basket],
      ["Fanatic", "tan oval wide shout", c.rags(umber), c.claws, f.mane(umber), h.antlers, h.signMask],
    ],
  },
  {
    name: "Rangers",
    sky: ["#171a0e", "#66692f", "#cfc77a"],
    emblem: "star",
    people: [
      ["Commander", "tan square hard grim", c.uniform(olive, khaki), c.medals, f.wrinkles, f.crop(ash), f.cigar, h.campaignHat(khaki)],
      ["Scout", "dark slim hard flat", c.camouflage(khaki), f.cheekPaint(olive), h.slouchHat(olive), c.scopedRifle],
      ["Stockkeeper", "fair round squint smirk", c.camouflage(olive), c.bandolier, f.beard(leather), h.cap(olive)],
      ["Medic", "bronze slim lashed flat", c.camouflage(khaki), c.armband, f.braids(umber), h.medicHelmet(olive)],
    ],
  },
  {
    name: "Necronus",
    sky: ["#0d080e", "#47223a", "#c9bfa8"],
    emblem: "eclipse",
    people: [
      ["Necromancer", "pale gaunt blind flat", c.robe(soot, blood), f.skullPaint, h.hood(soot), h.horns(), c.skullStaff],
      ["Nosferat", "pale gaunt hard fangs", c.highCollar(soot), f.wrinkles, f.bandPaint(plum), f.pointedEars(f.skins.pale)],
      ["Watcher", "pale slim blind grim", c.robe(soot, plum), c.pendant(bone), f.long(ink), f.thirdEye(blood), f.cheekPaint(blood), c.lantern],
      ["Banisher", "pale oval blind flat", c.highCollar(soot, plum), h.flyingCap(soot), h.beakMask, c.scythe],
    ],
  },
  {
    name: "Bandids",
    sky: ["#170a08", "#8c2c16", "#f08a3c"],
    emblem: "stakes",
    people: [
      ["Bandit", "tan oval hard flat", c.coat(soot, leather), c.bandolier, f.spiky(umber), f.scar, h.bandana(blood), h.raisedGoggles(ember, steel)],
      ["Slavemaster", "fair round hard grin", c.furs(soot), c.whip, c.keys, f.stubble, f.earrings(), h.eyePatch, h.spikedHelmet(soot)],
      ["Raider", "bronze square wide snarl", c.vest(soot), c.spikes, h.ironMask(iron), f.mohawk(ember), c.axe],
      ["Enslaved", "fair slim sad grim", c.rags(khaki), c.shackle, f.long(leather), f.grime],
    ],
  },
  {
    name: "Hub",
    sky: ["#100d0a", "#5a4630", "#d99a3a"],
    emblem: "derrick",
    people: [
      ["Supplier", "tan round sly smirk", c.coat(soot, brass), c.tie(blood), f.crop(umber), f.cigar, h.monocle, h.bowler(soot)],
      ["Rigger", "tan square squint flat", c.overalls(soot, brass), f.grime, f.stubble, h.hardHat(brass, true), c.wrench],
      ["Warden", "bronze gaunt hard grim", c.uniform(soot), c.keys, f.scar, h.shades, h.peakedCap(soot)],
      ["Slave", "fair gaunt sad grim", c.rags(umber), c.shackle, f.wrinkles, f.beard(iron), h.headband(ash), c.pickaxe],
    ],
  },
];
