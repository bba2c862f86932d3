// Reads every country, state and region of date-holidays and writes, as one JSON document on
// standard output, the days off of each over the years asked for, with the names of the days and
// of the places in the languages asked for, the years its calendars can state and its weekend
// from CLDR. write_data.py makes the program's data from it.
//
// Usage: node extract.mjs FIRST_YEAR LAST_YEAR LANGUAGES JOBS
//   LANGUAGES: the program's, comma-separated, as its translations name them (de,pt_BR,zh_CN)
//   JOBS: how many worker threads compute at once
import Holidays from 'date-holidays'
import { createRequire } from 'node:module'
import { readFileSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads'

const require = createRequire(import.meta.url)
const packageFolder = (name) => dirname(require.resolve(`${name}/package.json`))
const readJson = (path) => JSON.parse(readFileSync(path, 'utf8'))

// The types of day that are days off for everyone; see write_data.py's note for the others.
const kDayOffTypes = new Set(['public'])

// A rule on each calendar the data uses, to find the years each calendar can state: some come
// from tables of a fixed span, outside of which their days are silently missing.
const kCalendarProbes = {
  gregorian: ['01-01'],
  easter: ['easter', 'orthodox'],
  julian: ['julian 12-25'],
  islamic: ['1 Muharram', '1 Ramadan', '1 Shawwal', '10 Dhu al-Hijjah', '12 Rabi al-awwal'],
  hebrew: ['1 Tishrei', '15 Nisan'],
  jalaali: ['1 Farvardin'],
  equinox: ['march equinox', 'september equinox'],
  chinese: ['chinese 01-0-01', 'chinese 8-0-15'],
  korean: ['korean 01-0-01', 'korean 8-0-15'],
  vietnamese: ['vietnamese 1-0-1'],
  'bengali-revised': ['bengali-revised 1-1']
}
// Years tried for each calendar, well beyond those written.
const kProbeFirst = 1800
const kProbeLast = 2200

// date-holidays' keys for a language of the program: a country's own variant first (en-us for
// en in the United States), then the language, then the key the data uses where it is not
// ISO 639-1 (jp for Japanese).
const kDataKeyAliases = { ja: ['jp'] }
function dataKeys(language, countryLanguages) {
  const base = language.split('_')[0]
  const variants = countryLanguages.filter((key) => key.startsWith(base + '-'))
  return [
    ...variants,
    language.toLowerCase().replace('_', '-'),
    base,
    ...(kDataKeyAliases[base] || [])
  ].filter((key, i, all) => all.indexOf(key) === i)
}

function firstOf(names, keys) {
  for (const key of keys) if (names && names[key]) return names[key]
  return undefined
}

function pad(n) {
  return String(n).padStart(2, '0')
}

function addDays(isoDate, days) {
  const d = new Date(isoDate + 'T00:00:00Z')
  d.setUTCDate(d.getUTCDate() + days)
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`
}

// The years in which every probe of each calendar gives a day.
function calendarSpans() {
  const spans = {}
  for (const [calendar, rules] of Object.entries(kCalendarProbes)) {
    const hd = new Holidays('DE')
    for (const rule of Object.keys(hd.holidays)) hd.setHoliday(rule, false)
    for (const rule of rules) hd.setHoliday(rule, { name: { en: rule }, type: 'public' })
    const stated = []
    for (let year = kProbeFirst; year <= kProbeLast; year++) {
      const found = new Set(hd.getHolidays(year).map((h) => h.rule))
      stated.push(rules.every((rule) => found.has(rule)))
    }
    const first = stated.indexOf(true)
    const last = stated.lastIndexOf(true)
    if (first < 0 || stated.slice(first, last + 1).includes(false)) {
      throw new Error(`The ${calendar} calendar states no single span of years`)
    }
    spans[calendar] = [kProbeFirst + first, kProbeFirst + last]
  }
  return spans
}

// The calendars the rules of a day off are computed on.
function calendarsOfRule(hd, rule) {
  const holiday = hd.holidays[rule]
  return holiday.fn.rules.filter((token) => token.fn).map((token) => token.fn)
}

function extractRegion(code, task) {
  const { firstYear, lastYear, languages, spans, substituteWords } = task
  const hd = new Holidays(...code)
  const countryLanguages = hd.getLanguages()

  let first = firstYear
  let last = lastYear
  for (const [rule, holiday] of Object.entries(hd.holidays)) {
    if (!holiday || !kDayOffTypes.has(holiday.type || 'public')) continue
    for (const calendar of calendarsOfRule(hd, rule)) {
      if (!spans[calendar]) throw new Error(`${code.join('-')}: no probe for calendar ${calendar}`)
      first = Math.max(first, spans[calendar][0])
      last = Math.min(last, spans[calendar][1])
    }
  }

  const names = []
  const nameIndex = new Map()
  function nameOf(holiday, rule) {
    const source = hd.holidays[rule]
    if (!source || !source.name) throw new Error(`${code.join('-')}: ${rule} has no name`)
    const entry = { own: holiday.name }
    // A name written as a plain text is the same in every language.
    const translations = typeof source.name === 'object' ? source.name : {}
    for (const language of languages) {
      const keys = dataKeys(language, countryLanguages)
      let name = firstOf(translations, keys)
      if (name && holiday.substitute) {
        const word = firstOf(substituteWords, keys)
        name = word ? `${name} (${word})` : undefined
      }
      if (name) entry[language] = name
    }
    const key = JSON.stringify(entry)
    if (!nameIndex.has(key)) {
      nameIndex.set(key, names.length)
      names.push(entry)
    }
    return nameIndex.get(key)
  }

  const days = []
  const seen = new Set()
  const inSpan = (date) => {
    const year = Number(date.slice(0, 4))
    return year >= first && year <= last
  }
  // A day off that began the year before can reach into the first year.
  for (let year = first - 1; year <= last; year++) {
    for (const holiday of hd.getHolidays(year)) {
      if (!kDayOffTypes.has(holiday.type)) continue
      // Only whole days are days off: a holiday that begins at noon or in the evening, or ends
      // at noon, leaves a working half day. Days of the calendars whose days begin at sunset run
      // from the evening before ("-0600") to the evening; a change of summer time moves the end
      // by an hour.
      if (!/^\d{4}-\d\d-\d\d 00:00:00( -0600)?$/.test(holiday.date)) continue
      const hours = (holiday.end - holiday.start) / 3600000
      const wholeDays = Math.floor((hours + 2) / 24)
      const name = nameOf(holiday, holiday.rule)
      for (let i = 0; i < wholeDays; i++) {
        const date = addDays(holiday.date.slice(0, 10), i)
        const key = date + ' ' + name
        if (inSpan(date) && !seen.has(key)) {
          seen.add(key)
          days.push([date, name])
        }
      }
    }
  }
  days.sort((a, b) => (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : a[1] - b[1]))
  return { first, last, names, days }
}

// Every code with its parent, its names as the data gives them and its own name.
function listRegions(raw) {
  const regions = []
  const hd = new Holidays()
  for (const country of Object.keys(hd.getCountries()).sort()) {
    const countryData = raw[country]
    regions.push({
      code: [country],
      names: countryData.names,
      own: hd.getCountries()[country]
    })
    const states = hd.getStates(country) || {}
    for (const state of Object.keys(states).sort()) {
      const stateData = (countryData.states || countryData.regions)[state]
      regions.push({ code: [country, state], names: stateData.names, own: states[state] })
      const subregions = hd.getRegions(country, state) || {}
      for (const region of Object.keys(subregions).sort()) {
        regions.push({
          code: [country, state, region],
          names: stateData.regions[region].names,
          own: subregions[region]
        })
      }
    }
  }
  return regions
}

function weekendOf(country, weekData) {
  const start = weekData.weekendStart[country] || weekData.weekendStart['001']
  const end = weekData.weekendEnd[country] || weekData.weekendEnd['001']
  const days = ['mon', 'tue', 'wed', 'thu', 'fri', 'sat', 'sun']
  const weekend = []
  for (let i = days.indexOf(start); ; i = (i + 1) % 7) {
    weekend.push(days[i])
    if (days[i] === end) return weekend
  }
}

async function main() {
  const [firstYear, lastYear, languageList, jobs] = process.argv.slice(2)
  const languages = languageList.split(',')
  const dataFolder = packageFolder('date-holidays')
  const raw = readJson(join(dataFolder, 'data/holidays.json'))
  const weekData = readJson(join(packageFolder('cldr-core'), 'supplemental/weekData.json'))
    .supplemental.weekData

  const spans = calendarSpans()
  const task = {
    firstYear: Number(firstYear),
    lastYear: Number(lastYear),
    languages,
    spans,
    substituteWords: raw.names.substitutes.name
  }
  const regions = listRegions(raw.holidays)

  // Each worker takes the next region when it is done with one, so slow calendars spread out.
  const results = new Array(regions.length)
  let next = 0
  let done = 0
  await Promise.all(
    Array.from({ length: Number(jobs) }, () => {
      const worker = new Worker(new URL(import.meta.url), { workerData: task })
      return new Promise((resolve, reject) => {
        const give = () => {
          if (next >= regions.length) {
            worker.terminate().then(resolve)
            return
          }
          const index = next++
          worker.once('message', (result) => {
            results[index] = result
            if (++done % 50 === 0) process.stderr.write(`${done} of ${regions.length} places\n`)
            give()
          })
          worker.postMessage(regions[index].code)
        }
        worker.on('error', reject)
        give()
      })
    })
  )

  const output = {
    sources: {
      'date-holidays': readJson(join(dataFolder, 'package.json')).version,
      'date-holidays data': raw.version,
      'cldr-core': readJson(join(packageFolder('cldr-core'), 'package.json')).version
    },
    years: [task.firstYear, task.lastYear],
    languages,
    calendars: spans,
    regions: regions.map((region, i) => ({
      code: region.code.join('-'),
      dataNames: region.names || {},
      own: region.own,
      weekend: weekendOf(region.code[0], weekData),
      ...results[i]
    }))
  }
  process.stdout.write(JSON.stringify(output))
}

if (isMainThread) {
  await main()
} else {
  parentPort.on('message', (code) => parentPort.postMessage(extractRegion(code, workerData)))
}
