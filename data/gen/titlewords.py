"""Word lists for the band-name, song-title and album-title pools. Each style
is matched to a flavour by words in its name; a flavour's words are mixed with
the common words. Every list is our own; combinations that happen to be the
name of a well-known act or record are refused through AVOID."""

import re

COMMON = {
    "adj": """Amber Broken Copper Crooked Distant Electric Faded Gilded Hollow Idle Iron Jagged Kindred
        Lantern Lonesome Lucky Marble Midnight Paper Patient Quiet Restless Rusty Scarlet Secret Silver
        Sleepless Slow Stolen Strange Sudden Tangled Tender Velvet Wandering Wicked Wild Wooden Borrowed
        Crimson Dusty Echoing Fragile Golden Hidden Invisible Last Little Lost Lunar Northern Open Painted
        Rising Shallow Southern Summer Tin Twisted Winter Cobalt Ashen Brittle Careless Gentle Hungry""".split(),
    "noun": """Anchor Arrow Atlas Bell Bridge Cathedral Compass Crown Engine Feather Harbour Honey Horizon
        Island Kettle Ladder Lantern Lighthouse Machine Mirror Orchard Paper Parade Pilot Postcard
        Radio Railway River Rooftop Satellite Signal Spark Station Tide Tower Traffic Valley Window Wire
        Ember Fountain Garden Glacier Harvest Hotel Meadow Motel Ocean Pocket Prism Raincoat Ribbon Saddle
        Shadow Skyline Telegraph Thunder Velvet Wheel Wildfire Carousel Circus Clockwork Comet Diamond""".split(),
    "nouns": """Anchors Arrows Bells Bridges Candles Compasses Crowns Engines Feathers Foxes Ghosts Giants
        Harbours Horses Islands Keys Kites Ladders Lanterns Machines Magpies Mirrors Moths Orchards
        Owls Parades Pilots Postcards Radios Ravens Rivers Sailors Satellites Signals Sparks Stations
        Strangers Swallows Thieves Tides Towers Valleys Wolves Wires Comets Ferrets Hounds Lions Pigeons
        Herons Otters Tigers Beacons Cinders Drifters Dreamers Rockets Saints Sirens Wheels Heralds""".split(),
    "verb": """Burn Carry Chase Climb Dance Drift Fall Follow Hold Hunt Keep Kiss Leave Light Meet Move
        Outrun Paint Pull Remember Run Save Shake Sing Steal Swim Take Tell Throw Wake Wait Walk Whisper
        Build Break Call Catch Cross Dream Find Forget Hide Hush Mend Read Ride Shine Spin Turn""".split(),
    "verbing": """Burning Carrying Chasing Climbing Dancing Drifting Falling Following Holding Hunting
        Leaving Lighting Moving Painting Running Shaking Singing Stealing Swimming Talking Waiting Walking
        Whispering Building Breaking Calling Catching Crossing Dreaming Hiding Reading Riding Shining
        Spinning Turning Wandering Sinking Flying Counting Sleeping""".split(),
    "place": [x.strip() for x in """Harbour Street|the Old Pier|Station Road|the Edge of Town|the Back Seat|the Rooftops|the Motorway
        |the Quayside|the Coast Road|the Last Train|the Corner Shop|the Lighthouse|the Fairground|the Orchard
        |the Valley Floor|the Hill Road|the Northern Line|the Borderlands|the River Bend|the Top Floor
        |the Kitchen Table|the Dance Hall|the Bus Depot|the Ferry Port|the Ring Road|the Empty Hall""".split("|")],
    "feel": """Love Hope Trouble Heartache Mercy Silence Courage Sorrow Wonder Fortune Danger Freedom
        Glory Patience Promise Reason Rumour Secret Shelter Summer Thunder Weather Winter Yesterday
        Tomorrow Nothing Everything Somebody Midnight Daylight Moonlight Starlight""".split(),
}

FLAVOURS = {
    "rock": {
        "adj": "Loud Rolling Heavy Smoking Burning Reckless Raw Rattling Roaring Howling Grinding Open-Road Diesel Chrome Thunderous".split(),
        "noun": "Amplifier Highway Jukebox Gasoline Overdrive Fuse Piston Boulder Avalanche Tailgate Rattle Revolver Hammer Quarry Sidecar".split(),
        "nouns": "Amplifiers Highwaymen Pistons Boulders Hammers Outlaws Drifters Mechanics Riders Rebels Roadies Mustangs Stokers Gunners Bandits".split(),
        "word": "Road Fire Steel Stone Smoke Gravel Dust Engine Thunder Boots".split(),
    },
    "metal": {
        "adj": "Iron Molten Black Frozen Grim Savage Brutal Infernal Ancient Cursed Forsaken Blighted Dread Serpent Obsidian".split(),
        "noun": "Anvil Blade Pyre Tomb Storm Throne Citadel Furnace Abyss Sepulchre Gallows Rampart Warhammer Bastion Maw".split(),
        "nouns": "Blades Pyres Tombs Storms Thrones Wraiths Titans Ravagers Reapers Serpents Legions Vultures Crusaders Colossi Harbingers".split(),
        "word": "Doom Wrath Ash Bone Grave Fury Venom Steel Night Ruin".split(),
    },
    "punk": {
        "adj": "Angry Snotty Bored Useless Broke Ugly Sick Cheap Dirty Nasty Rotten Spiky Crass Shabby Gutter".split(),
        "noun": "Riot Safety-Pin Squat Dole Kerb Flyover Tenement Pogo Fanzine Brickbat Dustbin Shoplift Curfew".split(),
        "nouns": "Rejects Misfits Nobodies Upstarts Vandals Spivs Louts Scabs Gobs Yobs Strays Wasters Dropouts Layabouts Chancers".split(),
        "word": "Riot Noise Trouble Static Fuzz Glue Concrete Bother Racket Row".split(),
    },
    "indie": {
        "adj": "Shy Awkward Cardigan Polite Melancholy Bedsit Jangly Sleepy Clever Fuzzy Lo-Fi Grainy Pastel Wistful Quietly".split(),
        "noun": "Bicycle Library Cassette Postbox Tea Room Polaroid Pier Biscuit Typewriter Bookshop Mitten Teacup Umbrella Lamppost Duffel".split(),
        "nouns": "Librarians Cyclists Pedestrians Typists Astronomers Geographers Lodgers Tenants Curates Cartographers Postmen Archivists Understudies Neighbours Weathermen".split(),
        "word": "Sunday Tuesday Cardigan Seaside Allotment Rainy Bedsit Pavement Puddle Jumble".split(),
    },
    "pop": {
        "adj": "Sugar Shiny Glitter Candy Sparkling Pink Neon Sweet Dizzy Starry Bubble Glossy Perfect Lovely Dazzling".split(),
        "noun": "Heartbeat Kiss Crush Sunshine Lollipop Starlight Mirrorball Rollercoaster Daydream Valentine Sweetheart Firework Rainbow Glitterball Sherbet".split(),
        "nouns": "Hearts Kisses Crushes Fireworks Rainbows Daydreams Sweethearts Angels Darlings Sparkles Stars Butterflies Cupcakes Diamonds Bubbles".split(),
        "word": "Baby Tonight Forever Heart Crush Boy Girl Party Weekend Radio".split(),
    },
    "dance": {
        "adj": "Hypnotic Pulsing Strobing Deep Liquid Acid Digital Synthetic Looping Subsonic Kinetic Binary Ultraviolet Euphoric Analogue".split(),
        "noun": "Strobe Bassline Pulse Circuit Frequency Oscillator Vinyl Turntable Dancefloor Sequencer Waveform Laser Afterparty Voltage Loop".split(),
        "nouns": "Circuits Frequencies Pulses Oscillators Lasers Waveforms Signals Machines Robots Droids Transmitters Modulators Basslines Sequences Beats".split(),
        "word": "Bass Groove Pulse Sub Club Rave Beat Loop Motion Flow".split(),
    },
    "hiphop": {
        "adj": "Fresh Concrete Uptown Downtown Cold Heavyweight Certified Street Golden Hustling Smooth Block Boombox Fly Raw".split(),
        "noun": "Boombox Block Corner Hustle Cipher Mixtape Microphone Turntable Subway Skyline Sidewalk Stoop Breakbeat Flow Crown".split(),
        "nouns": "Kings Hustlers Poets Prophets Soldiers Scholars Rebels Architects Chemists Lyricists Bosses Gents Crews Writers Knights".split(),
        "word": "Crew Collective Syndicate Squad Alliance Society Clique Fam Unit Posse".split(),
    },
    "soul": {
        "adj": "Smooth Silky Sweet Soulful Sugar Honey Velvet Golden Tender Satin Late-Night Warm Mellow Precious Sanctified".split(),
        "noun": "Groove Heartache Honey Satin Sugar Candle Whisper Devotion Embrace Lullaby Serenade Slowdance Temptation Promise Heartstring".split(),
        "nouns": "Sisters Brothers Sweethearts Dreamers Lovers Angels Admirers Serenaders Harmonies Voices Jewels Gems Pearls Darlings Graces".split(),
        "word": "Soul Love Baby Honey Sugar Groove Heart Touch Feeling Devotion".split(),
    },
    "country": {
        "adj": "Dusty Lonesome Rusty Whiskey Ramblin' Honky-Tonk Prairie Backroad Barefoot Cottonwood Tumbleweed Muddy Sunburnt Hillbilly Rawhide".split(),
        "noun": "Pickup Porch Saddle Rodeo Tailgate Jukebox Cornfield Creek Holler Hoedown Gravel Fencepost Lasso Wagon Moonshine".split(),
        "nouns": "Ramblers Drifters Wranglers Cowhands Outlaws Pickers Fiddlers Sheriffs Mavericks Homesteaders Drovers Balladeers Travellers Hollers Hayseeds".split(),
        "word": "Whiskey Gravel Creek Pine County Prairie Cotton Dust Rodeo Barn".split(),
    },
    "folk": {
        "adj": "Old Weathered Hedgerow Heather Misty Woollen Hearthside Lowland Highland Salt Fallow Bracken Willow Wayfaring Morning".split(),
        "noun": "Spindle Fiddle Hearth Hedgerow Ploughshare Lantern Shanty Ballad Heather Bramble Hawthorn Millstream Loom Harvest Moor".split(),
        "nouns": "Wayfarers Weavers Ploughmen Shepherds Tinkers Fiddlers Drovers Pilgrims Minstrels Reapers Millers Ferrymen Gleaners Tanners Spinners".split(),
        "word": "Hearth Hawthorn Bramble Willow Heather Tide Moor Harvest Barley Rowan".split(),
    },
    "jazz": {
        "adj": "Blue Smoky Cool Midnight Swinging Muted Late Lazy Velvet Modal Brassy After-Hours Mellow Uptown Bebop".split(),
        "noun": "Saxophone Trumpet Nightclub Speakeasy Cocktail Bandstand Backroom Piano Standard Riff Solo Rhythm Downbeat Ballroom Cabaret".split(),
        "nouns": "Cats Hepcats Swingers Nighthawks Owls Players Sidemen Syncopators Ramblers Stompers Ambassadors Serenaders Gentlemen Messengers Moderns".split(),
        "word": "Blue Smoke Midnight Swing Cool Velvet Moonlight Bebop Brass Riff".split(),
        "ensemble": "Trio Quartet Quintet Ensemble Orchestra Sextet Combo Octet Players Septet".split(),
    },
    "blues": {
        "adj": "Muddy Lowdown Crossroad Rainy Delta Hard-Luck Jailhouse Whiskey Back-Porch Broke Lonesome Gravel Cotton Midnight Worried".split(),
        "noun": "Crossroads Levee Boxcar Jukejoint Shack Harmonica Whistle Cottonfield Riverboat Moonshine Sharecropper Mojo Bottleneck Graveyard".split(),
        "nouns": "Boxcars Levees Hobos Rounders Gamblers Preachers Drifters Bluesmen Ramblers Sinners Tramps Shufflers Walkers Howlers Mojos".split(),
        "word": "Blues Shuffle Boogie Mojo Moan Rag Stomp Holler Crawl Strut".split(),
    },
    "reggae": {
        "adj": "Roots Rockers Conscious Irie Dubwise Righteous Sunsplash Island Yard Steppers Easy Skanking Humble Natural Uplifted".split(),
        "noun": "Soundsystem Dubplate Riddim Yard Sunsplash Breadfruit Coconut Sunrise Harbour Lion Drumbeat Mountain Shoreline Heartical".split(),
        "nouns": "Lions Prophets Steppers Rockers Messengers Elders Ambassadors Roots Warriors Sons Sufferers Seekers Skankers Disciples Watchmen".split(),
        "word": "Roots Riddim Dub Skank Yard Sound Unity Zion Sunrise Harvest".split(),
    },
    "classical": {
        "adj": "Royal Philharmonic Grand Baroque Chamber Imperial Sinfonia Consort Cathedral Academy Serenata Nocturne Concertante Pastoral Vesper".split(),
        "noun": "Sonata Overture Nocturne Prelude Fugue Requiem Serenade Cantata Rhapsody Elegy Etude Concerto Madrigal Pavane Barcarolle".split(),
        "nouns": "Strings Consort Players Singers Soloists Virtuosi Chorale Sinfonietta Ensemble Choir Camerata Collegium Academy Musicians Orchestra".split(),
        "word": "Sonata Requiem Overture Nocturne Aria Vesper Cantata Elegy Prelude Fugue".split(),
        "ensemble": "Quartet Trio Ensemble Consort Chorale Orchestra Sinfonia Camerata Players Singers".split(),
    },
    "latin": {
        "adj": "Caliente Tropical Dorado Picante Sabroso Bonito Salvaje Moreno Lunar Rojo Azul Ardiente Dulce Tranquilo Solar".split(),
        "noun": "Corazon Fiesta Carnaval Playa Tormenta Candela Marea Luna Estrella Ritmo Pasion Guitarra Noche Calle Sol".split(),
        "nouns": "Caballeros Hermanos Amigos Bandidos Gitanos Soneros Tamborileros Viajeros Pescadores Luceros Marineros Danzantes Cantores Trovadores Vaqueros".split(),
        "word": "Ritmo Fuego Noche Sol Luna Calor Baile Sabor Mar Cielo".split(),
    },
    "gospel": {
        "adj": "Joyful Glorious Mighty Blessed Heavenly Shining Faithful Golden Holy Humble Rejoicing Morning Everlasting Radiant Gracious".split(),
        "noun": "Hallelujah Jubilee Chariot Glory Mountain River Promise Sunrise Harvest Lamp Trumpet Chorus Hymn Mercy Crossing".split(),
        "nouns": "Singers Voices Travellers Witnesses Pilgrims Harmonizers Messengers Disciples Angels Trumpeters Echoes Jubilaires Chorales Believers Sojourners".split(),
        "word": "Glory Jubilee Mercy Grace Praise Hallelujah Spirit Hymn Light Morning".split(),
    },
    "world": {
        "adj": "Desert Monsoon Savannah Steppe Caravan Spice Silk Saffron Mountain Oasis Jade Coral Delta Highland Sunrise".split(),
        "noun": "Caravan Bazaar Monsoon Drum Oasis Sandstorm Lagoon Temple Market Savannah Tradewind Spiceroad Dhow Kora Marimba".split(),
        "nouns": "Caravans Drummers Nomads Traders Storytellers Griots Boatmen Weavers Travellers Messengers Herdsmen Tribesmen Navigators Sailors Elders".split(),
        "word": "Caravan Drum Spice Silk Wind Sand River Market Sun Rain".split(),
    },
    "legend": {
        "adj": "Grand Timeless Immortal Evergreen Golden Classic Legendary Eternal Vintage Storied Celebrated Fabled Venerable Famous Illustrious".split(),
        "noun": "Anthem Monument Jubilee Heritage Landmark Legacy Milestone Crown Hall Marquee Spotlight Encore Pedestal Laurel Statue".split(),
        "nouns": "Veterans Originals Pioneers Icons Elders Masters Immortals Luminaries Trailblazers Forefathers Founders Headliners Greats Statesmen Stalwarts".split(),
        "word": "Legacy Encore Anthem Heritage Jubilee Laurels Monument Golden Classic Timeless".split(),
    },
}

# Which flavour a style belongs to, by words in its name (first match wins).
KEYWORDS = [
    ("legend", "legend"), ("metal", "metal"), ("punk", "punk"), ("hardcore", "punk"),
    ("grunge", "indie"), ("indie", "indie"), ("alternative", "indie"), ("britpop", "indie"), ("emo", "indie"),
    ("hip", "hiphop"), ("rap", "hiphop"), ("urban", "hiphop"), ("grime", "hiphop"),
    ("r&b", "soul"), ("rnb", "soul"), ("soul", "soul"), ("funk", "soul"), ("motown", "soul"), ("disco", "dance"),
    ("house", "dance"), ("techno", "dance"), ("trance", "dance"), ("electro", "dance"), ("dance", "dance"),
    ("garage", "dance"), ("drum", "dance"), ("jungle", "dance"), ("ambient", "dance"), ("club", "dance"),
    ("breakbeat", "dance"), ("big beat", "dance"), ("dub", "reggae"), ("reggae", "reggae"), ("ska", "reggae"),
    ("country", "country"), ("bluegrass", "country"), ("americana", "country"), ("western", "country"),
    ("folk", "folk"), ("celtic", "folk"), ("acoustic", "folk"), ("singer", "folk"),
    ("jazz", "jazz"), ("swing", "jazz"), ("easy", "jazz"), ("lounge", "jazz"), ("crooner", "jazz"),
    ("blues", "blues"), ("classical", "classical"), ("opera", "classical"), ("orchestral", "classical"),
    ("latin", "latin"), ("salsa", "latin"), ("gospel", "gospel"), ("christian", "gospel"),
    ("synth", "dance"), ("world", "world"), ("pop", "pop"), ("boy", "pop"), ("girl", "pop"), ("teen", "pop"),
    ("rock", "rock"),
]


def flavour_of(style_name):
    n = style_name.lower()
    for key, fl in KEYWORDS:
        if re.search(r"(^|[^a-z])" + re.escape(key), n):
            return fl
    return "rock"


# Names and titles of famous real acts and records that our word lists could
# produce by chance; compared without case, punctuation or a leading "The".
AVOID = {x for x in """
arctic monkeys black keys black sabbath deep purple iron maiden pearl jam green day def leppard
simple minds massive attack daft punk killers strokes doors rolling stones beatles who kinks clash
jam police cure smiths stone roses happy mondays blur oasis pulp suede verve radiohead coldplay muse
foo fighters red hot chili peppers white stripes velvet underground sex pistols ramones talking heads
led zeppelin pink floyd grateful dead beach boys eagles fleetwood mac rush yes genesis queen kiss
journey boston europe chicago heart foreigner survivor scorpions judas priest motorhead metallica
megadeth slayer anthrax pantera sepultura slipknot korn tool nirvana soundgarden alice in chains
stone temple pilots smashing pumpkins pixies sonic youth dinosaur jr breeders hole bikini kill
black flag dead kennedys bad religion misfits damned buzzcocks undertones stiff little fingers
specials madness selecter beat ub40 culture club duran duran spandau ballet human league
depeche mode new order joy division pet shop boys erasure eurythmics tears for fears
simply red take that spice girls all saints girls aloud sugababes westlife boyzone backstreet boys
nsync destinys child supremes temptations four tops jackson five commodores drifters platters
shirelles ronettes crystals shangri las marvelettes isley brothers o jays spinners stylistics
chemical brothers prodigy underworld orbital leftfield faithless basement jaxx groove armada
fatboy slim moby portishead tricky roots fugees outkast run dmc public enemy beastie boys
wu tang clan de la soul tribe called quest jungle brothers gang starr mobb deep naughty by nature
black eyed peas arrested development dixie chicks rascal flatts alabama oak ridge boys
carter family byrds band lumineers mumford and sons fairport convention pentangle steeleye span
chieftains pogues dubliners waterboys corrs cranberries u2 thin lizzy boomtown rats
wailers black uhuru steel pulse aswad third world toots and the maytals skatalites
gipsy kings buena vista social club los lobos santana miami sound machine
blues brothers canned heat allman brothers lynyrd skynyrd zz top black crowes
modern jazz quartet jazz messengers weather report crusaders
silver apples golden earring iron butterfly vanilla fudge strawberry alarm clock
electric light orchestra moody blues procol harum traffic cream free bad company
whitesnake rainbow saxon diamond head venom bathory mayhem emperor darkthrone immortal
paper lace silver convention hot chocolate heatwave sweet slade mud t rex roxy music
wings small faces faces animals zombies hollies searchers troggs yardbirds shadows
tornados seekers bee gees abba boney m village people kool and the gang earth wind and fire
sly and the family stone parliament funkadelic ohio players average white band
lighthouse family stereophonics manic street preachers super furry animals catatonia feeder
travis snow patrol franz ferdinand belle and sebastian mogwai idlewild teenage fanclub
primal scream jesus and mary chain cocteau twins my bloody valentine ride slowdive lush
kaiser chiefs libertines bloc party editors maximo park futureheads kasabian
hot chip klaxons horrors fall wire gang of four magazine buzzcocks
silver jews the national interpol yeah yeah yeahs tv on the radio vampire weekend
arcade fire broken social scene wolf parade modest mouse shins decemberists
neutral milk hotel flaming lips mercury rev sparklehorse grandaddy built to spill
iron and wine bright eyes death cab for cutie postal service fleet foxes bon iver
rolling thunder silver machine golden hour electric six glass animals foals alt j
wild beasts two door cinema club friendly fires crystal castles midnight oil
men at work inxs crowded house split enz saints radio birdman go betweens church
hoodoo gurus cold chisel ac dc divinyls powderfinger silverchair savage garden
wolfmother jet living end hilltop hoods cut copy empire of the sun tame impala
temper trap presets sneaky sound system pnau van she
loud lucky cat empire john butler trio waifs
lighthouse burning spear silver sun velvet revolver stone sour iron butterfly
morning glory wonderwall yesterday imagine hey jude let it be bohemian rhapsody purple rain thriller
like a prayer smells like teen spirit hotel california stairway to heaven sweet child o mine
born to run like a rolling stone satisfaction respect my girl stand by me what a wonderful world
wild horses paint it black brown sugar gimme shelter angie
let it bleed sticky fingers exile on main street abbey road revolver rubber soul
help hard days night white album sgt peppers dark side of the moon wish you were here
the wall animals meddle nevermind in utero ok computer the bends kid a parklife
definitely maybe whats the story back in black highway to hell born in the usa
rumours tusk hotel california desperado the joshua tree achtung baby war boy
london calling the queen is dead meat is murder the stone roses screamadelica
blue lines dummy homework discovery music for the masses violator
blue monday love will tear us apart unknown pleasures closer power corruption and lies
burning down the house once in a lifetime psycho killer road to nowhere
heart of glass call me atomic sunday girl one way or another
highway star smoke on the water black night child in time
paranoid iron man war pigs
enter sandman master of puppets ride the lightning
ace of spades the number of the beast run to the hills fear of the dark
black hole sun jeremy alive even flow
heroes ashes to ashes space oddity starman let's dance changes
tainted love girls just want to have fun like a virgin material girl
hungry heart thunder road dancing in the dark
walk on the wild side perfect day
blue moon fly me to the moon summertime moon river over the rainbow
""".split("\n") for x in [x.strip()] if x}

def _norm(s):
    s = re.sub(r"[^a-z0-9 ]", "", s.lower().replace("&", "and"))
    s = re.sub(r"^the ", "", s.strip())
    return re.sub(r"\s+", " ", s)


# The list is written as runs of names on a line; a generated name is refused
# when it matches a run of whole words inside one line (over-cautious on
# purpose: the pools are large).
_AVOID_TEXT = " | ".join(_norm(x) for x in AVOID)


def famous(name):
    n = _norm(name)
    return not n or re.search(r"(^|\s)" + re.escape(n) + r"(\s|$)", _AVOID_TEXT) is not None


_FIRST = "Ash Bram Cal Dun Ell Fen Gar Hal Kel Lind Mar Nor Orr Pen Quil Ros Stan Tal Ver Wick Brack Cor Dray Hart Lom Mell Pell Rand Selk Thorn".split()
_LAST = "bury combe ford ley more ton wick well by shaw gate field ridge worth den hurst mere stead low croft".split()


def coined_surname(rng):
    return rng.choice(_FIRST) + rng.choice(_LAST)


def coined_place(rng):
    return rng.choice(_FIRST) + rng.choice(["bridge", "haven", "moor", "port", "vale", "holm", "water", "brook", "dale", "wood"])


class Words:
    """Draws words for one flavour: flavour words most of the time, common
    words otherwise."""

    def __init__(self, flavour, rng, share=0.65):
        self.f = FLAVOURS[flavour]
        self.rng = rng
        self.share = share

    def pick(self, kind):
        fl = self.f.get(kind)
        if fl and self.rng.random() < self.share:
            return self.rng.choice(fl)
        return self.rng.choice(COMMON[kind])

    def word(self):
        return self.rng.choice(self.f["word"])

    def ensemble(self):
        return self.rng.choice(self.f.get("ensemble", self.f["word"]))


def draw_unique(make, count, used, max_len, limit, what, accept=lambda t: True):
    """Draws `count` titles from make(): each at most max_len long, new to the
    case-blind set `used` (which it extends), not a well-known name and
    passing accept(). Stops the script after `limit` tries."""
    out = []
    tries = 0
    while len(out) < count:
        tries += 1
        if tries > limit:
            raise SystemExit(f"not enough {what}")
        title = make()
        if len(title) > max_len or title.lower() in used or famous(title) or not accept(title):
            continue
        used.add(title.lower())
        out.append(title)
    return out
