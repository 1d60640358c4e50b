"""Countries of the world with their nationality words, continent codes, the
name groups their people draw names from, and their cities (name and the
per-cent chance that a new act's home city draw takes it).

One line per country: name | nationality | continent | groups | cities.
Cities are listed most important first; the last city of a country with two
or more is never drawn as a home city, so it is always a minor one."""

PLACES = """
England|English|E|ANG|London 100, Manchester 90, Birmingham 85, Liverpool 80, Leeds 70, Bristol 70, Sheffield 60, Newcastle upon Tyne 60, Nottingham 55, Brighton 50, Leicester 40, Coventry 35, Oxford 30, Cambridge 30, Southampton 30, Norwich 25, York 20, Plymouth 20, Reading 15
Scotland|Scottish|E|ANG|Glasgow 100, Edinburgh 90, Aberdeen 50, Dundee 40, Inverness 20, Stirling 15
Wales|Welsh|E|ANG|Cardiff 100, Swansea 60, Newport 40, Wrexham 25, Bangor 15
Northern Ireland|Northern Irish|E|ANG|Belfast 100, Derry 50, Lisburn 20, Newry 15
Ireland|Irish|E|ANG|Dublin 100, Cork 60, Galway 45, Limerick 35, Waterford 20
France|French|E|FRA|Paris 100, Marseille 70, Lyon 70, Toulouse 55, Nice 45, Nantes 45, Bordeaux 45, Lille 45, Strasbourg 35, Montpellier 35, Rennes 30, Grenoble 20
Germany|German|E|GER|Berlin 100, Hamburg 85, Munich 80, Cologne 75, Frankfurt 65, Stuttgart 55, Düsseldorf 55, Leipzig 50, Dortmund 45, Dresden 40, Hanover 40, Bremen 35, Nuremberg 30
Spain|Spanish|E|HIS|Madrid 100, Barcelona 95, Valencia 60, Seville 55, Málaga 40, Bilbao 40, Zaragoza 35, Palma 30, Granada 25
Portugal|Portuguese|E|POR|Lisbon 100, Porto 70, Coimbra 30, Braga 25, Faro 15
Italy|Italian|E|ITA|Rome 100, Milan 95, Naples 70, Turin 60, Bologna 50, Florence 50, Palermo 40, Genoa 35, Venice 30, Bari 25, Verona 20
Netherlands|Dutch|E|DUT|Amsterdam 100, Rotterdam 75, The Hague 55, Utrecht 50, Eindhoven 40, Groningen 30
Belgium|Belgian|E|DUT,FRA|Brussels 100, Antwerp 75, Ghent 55, Liège 40, Bruges 20
Luxembourg|Luxembourgish|E|FRA,GER|Luxembourg City 100, Esch-sur-Alzette 30
Switzerland|Swiss|E|GER,FRA,ITA|Zurich 100, Geneva 80, Basel 60, Bern 50, Lausanne 45, Lugano 20
Austria|Austrian|E|GER|Vienna 100, Graz 50, Linz 45, Salzburg 40, Innsbruck 30
Liechtenstein|Liechtensteiner|E|GER|Vaduz 100, Schaan 30
Monaco|Monegasque|E|FRA,ITA|Monte Carlo 100
Andorra|Andorran|E|HIS,FRA|Andorra la Vella 100
San Marino|Sammarinese|E|ITA|Serravalle 100, Borgo Maggiore 40
Vatican City|Vatican|E|ITA|Vatican City 100
Malta|Maltese|E|ITA,ANG|Valletta 100, Birkirkara 40
Denmark|Danish|E|NOR|Copenhagen 100, Aarhus 60, Odense 40, Aalborg 30
Norway|Norwegian|E|NOR|Oslo 100, Bergen 60, Trondheim 45, Stavanger 40, Tromsø 20
Sweden|Swedish|E|NOR|Stockholm 100, Gothenburg 75, Malmö 60, Uppsala 40, Västerås 20
Finland|Finnish|E|FIN|Helsinki 100, Tampere 55, Turku 45, Oulu 30, Espoo 25
Iceland|Icelandic|E|NOR|Reykjavík 100, Akureyri 30
Estonia|Estonian|E|FIN|Tallinn 100, Tartu 40
Latvia|Latvian|E|BAL|Riga 100, Daugavpils 30
Lithuania|Lithuanian|E|BAL|Vilnius 100, Kaunas 60, Klaipeda 30
Poland|Polish|E|WSL|Warsaw 100, Krakow 80, Wroclaw 60, Gdansk 55, Poznan 50, Lodz 45, Katowice 35
Czech Republic|Czech|E|WSL|Prague 100, Brno 55, Ostrava 35, Plzen 25
Slovakia|Slovak|E|WSL|Bratislava 100, Kosice 45
Hungary|Hungarian|E|HUN|Budapest 100, Debrecen 40, Szeged 35, Pécs 25
Romania|Romanian|E|ROM|Bucharest 100, Cluj-Napoca 55, Timisoara 45, Iasi 40, Constanta 30
Moldova|Moldovan|E|ROM|Chisinau 100, Balti 30
Bulgaria|Bulgarian|E|SSL|Sofia 100, Plovdiv 50, Varna 45, Burgas 30
Greece|Greek|E|GRE|Athens 100, Thessaloniki 70, Patras 35, Heraklion 30
Cyprus|Cypriot|E|GRE,TUR|Nicosia 100, Limassol 60, Larnaca 30
Albania|Albanian|E|ALB|Tirana 100, Durres 40
Kosovo|Kosovar|E|ALB,SSL|Pristina 100, Prizren 40
North Macedonia|Macedonian|E|SSL|Skopje 100, Bitola 30
Serbia|Serbian|E|SSL|Belgrade 100, Novi Sad 60, Nis 40
Montenegro|Montenegrin|E|SSL|Podgorica 100, Niksic 30
Bosnia and Herzegovina|Bosnian|E|SSL|Sarajevo 100, Banja Luka 50, Mostar 35
Croatia|Croatian|E|SSL|Zagreb 100, Split 60, Rijeka 40
Slovenia|Slovenian|E|SSL|Ljubljana 100, Maribor 40
Russia|Russian|E|ESL|Moscow 100, Saint Petersburg 90, Novosibirsk 50, Yekaterinburg 50, Kazan 45, Nizhny Novgorod 40, Samara 35, Rostov-on-Don 35, Vladivostok 30, Sochi 25
Ukraine|Ukrainian|E|ESL|Kyiv 100, Kharkiv 60, Odesa 55, Dnipro 45, Lviv 45
Belarus|Belarusian|E|ESL|Minsk 100, Gomel 40, Brest 30
Turkey|Turkish|E|TUR|Istanbul 100, Ankara 80, Izmir 65, Bursa 45, Antalya 40, Adana 35
United States|American|N|ANG,HIS|New York 100, Los Angeles 100, Chicago 90, Nashville 80, San Francisco 75, Atlanta 75, Houston 75, Philadelphia 70, Seattle 70, Boston 70, Miami 70, Dallas 65, Austin 65, Detroit 60, New Orleans 60, Phoenix 55, San Diego 55, Memphis 55, Denver 55, San Antonio 50, Minneapolis 50, Las Vegas 50, Portland 45, Baltimore 40, Cleveland 40, Pittsburgh 35, St. Louis 35, Kansas City 30, Salt Lake City 25, Honolulu 20, Anchorage 10
Canada|Canadian|N|ANG,FRA|Toronto 100, Montreal 90, Vancouver 85, Calgary 55, Ottawa 55, Edmonton 45, Winnipeg 40, Quebec City 40, Halifax 35
Mexico|Mexican|N|HIS|Mexico City 100, Guadalajara 75, Monterrey 70, Puebla 45, Tijuana 45, León 30, Cancún 25
Guatemala|Guatemalan|N|HIS|Guatemala City 100, Quetzaltenango 30
Belize|Belizean|N|ANG,HIS|Belize City 100, Belmopan 30
Honduras|Honduran|N|HIS|Tegucigalpa 100, San Pedro Sula 60
El Salvador|Salvadoran|N|HIS|San Salvador 100, Santa Ana 40
Nicaragua|Nicaraguan|N|HIS|Managua 100, Masaya 40
Costa Rica|Costa Rican|N|HIS|San José 100, Limón 30
Panama|Panamanian|N|HIS|Panama City 100, Colón 30
Cuba|Cuban|N|HIS|Havana 100, Santiago de Cuba 60, Camagüey 30
Jamaica|Jamaican|N|ANG|Kingston 100, Montego Bay 50, Spanish Town 30
Haiti|Haitian|N|FRA|Port-au-Prince 100, Cap-Haïtien 40
Dominican Republic|Dominican|N|HIS|Santo Domingo 100, Puerto Plata 40, La Romana 30
Bahamas|Bahamian|N|ANG|Nassau 100, Freeport 40
Barbados|Barbadian|N|ANG|Bridgetown 100, Speightstown 20
Trinidad and Tobago|Trinidadian|N|ANG|Port of Spain 100, San Fernando 50
Antigua and Barbuda|Antiguan|N|ANG|St. John's 100
Saint Kitts and Nevis|Kittitian|N|ANG|Basseterre 100
Saint Lucia|Saint Lucian|N|ANG|Castries 100
Saint Vincent and the Grenadines|Vincentian|N|ANG|Kingstown 100
Grenada|Grenadian|N|ANG|St. George's 100
Dominica|Dominican (Dominica)|N|ANG,FRA|Roseau 100
Brazil|Brazilian|S|POR|São Paulo 100, Rio de Janeiro 100, Salvador 60, Brasília 55, Belo Horizonte 55, Recife 50, Porto Alegre 50, Fortaleza 45, Curitiba 45, Manaus 35
Argentina|Argentine|S|HIS,ITA|Buenos Aires 100, Córdoba 60, Rosario 55, Mendoza 40, La Plata 35
Colombia|Colombian|S|HIS|Bogotá 100, Medellín 80, Cali 65, Barranquilla 50, Cartagena 40
Venezuela|Venezuelan|S|HIS|Caracas 100, Maracaibo 55, Barquisimeto 35
Peru|Peruvian|S|HIS|Lima 100, Arequipa 45, Trujillo 35, Cusco 30
Chile|Chilean|S|HIS|Santiago 100, Valparaíso 55, Concepción 40
Ecuador|Ecuadorian|S|HIS|Quito 100, Guayaquil 85, Cuenca 35
Bolivia|Bolivian|S|HIS|La Paz 100, Santa Cruz 70, Cochabamba 45
Paraguay|Paraguayan|S|HIS|Asunción 100, Ciudad del Este 40
Uruguay|Uruguayan|S|HIS|Montevideo 100, Salto 25
Guyana|Guyanese|S|ANG,SAS|Georgetown 100, Linden 25
Suriname|Surinamese|S|DUT|Paramaribo 100, Lelydorp 20
Egypt|Egyptian|F|ARA|Cairo 100, Alexandria 70, Giza 40, Luxor 20
Morocco|Moroccan|F|ARA,FRA|Casablanca 100, Rabat 70, Marrakesh 60, Tangier 40, Fes 40
Algeria|Algerian|F|ARA,FRA|Algiers 100, Oran 60, Constantine 40
Tunisia|Tunisian|F|ARA,FRA|Tunis 100, Sfax 40, Sousse 35
Libya|Libyan|F|ARA|Tripoli 100, Benghazi 60
Sudan|Sudanese|F|ARA|Khartoum 100, Omdurman 60
South Sudan|South Sudanese|F|EAF|Juba 100
Mauritania|Mauritanian|F|ARA,WAF|Nouakchott 100
Nigeria|Nigerian|F|WAF|Lagos 100, Abuja 70, Kano 50, Ibadan 50, Port Harcourt 45, Enugu 30
Ghana|Ghanaian|F|WAF|Accra 100, Kumasi 60, Tamale 30
Senegal|Senegalese|F|WAF,FRA|Dakar 100, Saint-Louis 40, Thiès 30
Mali|Malian|F|WAF,FRA|Bamako 100, Timbuktu 20
Burkina Faso|Burkinabe|F|WAF,FRA|Ouagadougou 100, Bobo-Dioulasso 40
Niger|Nigerien|F|WAF,FRA|Niamey 100, Zinder 30
Ivory Coast|Ivorian|F|WAF,FRA|Abidjan 100, Bouaké 40, Yamoussoukro 30
Guinea|Guinean|F|WAF,FRA|Conakry 100
Guinea-Bissau|Bissau-Guinean|F|POR,WAF|Bissau 100
Sierra Leone|Sierra Leonean|F|WAF,ANG|Freetown 100
Liberia|Liberian|F|WAF,ANG|Monrovia 100
Gambia|Gambian|F|WAF|Banjul 100, Serekunda 40
Togo|Togolese|F|WAF,FRA|Lomé 100
Benin|Beninese|F|WAF,FRA|Cotonou 100, Porto-Novo 40
Cape Verde|Cape Verdean|F|POR|Praia 100, Mindelo 50
Cameroon|Cameroonian|F|CAF,FRA|Douala 100, Yaoundé 90
Chad|Chadian|F|CAF,ARA|N'Djamena 100
Central African Republic|Central African|F|CAF,FRA|Bangui 100
Gabon|Gabonese|F|CAF,FRA|Libreville 100
Equatorial Guinea|Equatoguinean|F|CAF,HIS|Malabo 100, Bata 40
Republic of the Congo|Congolese|F|CAF,FRA|Brazzaville 100, Pointe-Noire 50
Democratic Republic of the Congo|Congolese (DR Congo)|F|CAF,FRA|Kinshasa 100, Lubumbashi 50, Goma 30
Sao Tome and Principe|Sao Tomean|F|POR|São Tomé 100
Ethiopia|Ethiopian|F|EAF|Addis Ababa 100, Dire Dawa 40
Eritrea|Eritrean|F|EAF|Asmara 100
Djibouti|Djiboutian|F|ARA,EAF|Djibouti City 100
Somalia|Somali|F|EAF,ARA|Mogadishu 100, Hargeisa 40
Kenya|Kenyan|F|EAF|Nairobi 100, Mombasa 60, Kisumu 40
Uganda|Ugandan|F|EAF|Kampala 100, Entebbe 30
Tanzania|Tanzanian|F|EAF|Dar es Salaam 100, Zanzibar City 40, Dodoma 40, Arusha 35
Rwanda|Rwandan|F|EAF,FRA|Kigali 100
Burundi|Burundian|F|EAF,FRA|Bujumbura 100, Gitega 30
Seychelles|Seychellois|F|EAF,FRA|Victoria 100
Mauritius|Mauritian|F|EAF,SAS|Port Louis 100
Comoros|Comorian|F|ARA,EAF|Moroni 100
Madagascar|Malagasy|F|EAF,FRA|Antananarivo 100, Toamasina 40
Malawi|Malawian|F|SAF|Lilongwe 100, Blantyre 60
Zambia|Zambian|F|SAF|Lusaka 100, Ndola 45, Kitwe 40
Zimbabwe|Zimbabwean|F|SAF|Harare 100, Bulawayo 60
Mozambique|Mozambican|F|POR,SAF|Maputo 100, Beira 45
Angola|Angolan|F|POR|Luanda 100, Huambo 40, Benguela 35
Namibia|Namibian|F|SAF|Windhoek 100, Walvis Bay 30
Botswana|Botswanan|F|SAF|Gaborone 100, Francistown 40
South Africa|South African|F|SAF,ANG|Johannesburg 100, Cape Town 95, Durban 75, Pretoria 60, Port Elizabeth 45, Bloemfontein 30
Lesotho|Basotho|F|SAF|Maseru 100
Eswatini|Swazi|F|SAF|Mbabane 100, Manzini 50
China|Chinese|A|CHN|Beijing 100, Shanghai 100, Hong Kong 90, Guangzhou 80, Shenzhen 75, Chengdu 60, Wuhan 55, Chongqing 50, Hangzhou 50, Tianjin 45, Nanjing 45, Xi'an 40
Taiwan|Taiwanese|A|CHN|Taipei 100, Kaohsiung 60, Taichung 50
Japan|Japanese|A|JPN|Tokyo 100, Osaka 90, Nagoya 65, Yokohama 60, Sapporo 50, Fukuoka 50, Kobe 45, Kyoto 45, Hiroshima 35, Sendai 30
South Korea|South Korean|A|KOR|Seoul 100, Busan 75, Incheon 50, Daegu 45, Gwangju 35
North Korea|North Korean|A|KOR|Pyongyang 100, Hamhung 30
Mongolia|Mongolian|A|MNG|Ulaanbaatar 100, Erdenet 30
India|Indian|A|SAS|Mumbai 100, Delhi 100, Bangalore 80, Kolkata 75, Chennai 75, Hyderabad 65, Pune 55, Ahmedabad 50, Jaipur 45, Kochi 35, Lucknow 35
Pakistan|Pakistani|A|SAS|Karachi 100, Lahore 90, Islamabad 60, Faisalabad 40, Peshawar 35
Bangladesh|Bangladeshi|A|SAS|Dhaka 100, Chittagong 60, Khulna 30
Sri Lanka|Sri Lankan|A|SAS|Colombo 100, Kandy 40
Nepal|Nepali|A|SAS|Kathmandu 100, Pokhara 40
Bhutan|Bhutanese|A|SAS|Thimphu 100
Maldives|Maldivian|A|SAS,ARA|Malé 100
Afghanistan|Afghan|A|PER|Kabul 100, Herat 40, Kandahar 35
Iran|Iranian|A|PER|Tehran 100, Mashhad 60, Isfahan 55, Shiraz 45, Tabriz 40
Iraq|Iraqi|A|ARA|Baghdad 100, Basra 55, Mosul 45, Erbil 40
Syria|Syrian|A|ARA|Damascus 100, Aleppo 80, Homs 40
Lebanon|Lebanese|A|ARA|Beirut 100, Sidon 30
Jordan|Jordanian|A|ARA|Amman 100, Zarqa 40, Irbid 35
Israel|Israeli|A|HEB|Tel Aviv 100, Jerusalem 90, Haifa 50, Eilat 20
Palestine|Palestinian|A|ARA|Ramallah 100, Gaza 70, Hebron 40, Nablus 30
Saudi Arabia|Saudi|A|ARA|Riyadh 100, Jeddah 85, Dammam 40, Mecca 40, Medina 30
Yemen|Yemeni|A|ARA|Sanaa 100, Aden 60
Oman|Omani|A|ARA|Muscat 100, Salalah 35
United Arab Emirates|Emirati|A|ARA|Dubai 100, Abu Dhabi 90, Sharjah 50
Qatar|Qatari|A|ARA|Doha 100
Bahrain|Bahraini|A|ARA|Manama 100
Kuwait|Kuwaiti|A|ARA|Kuwait City 100
Georgia|Georgian|A|CAU|Tbilisi 100, Batumi 45, Kutaisi 30
Armenia|Armenian|A|CAU|Yerevan 100, Gyumri 35
Azerbaijan|Azerbaijani|A|TUR|Baku 100, Ganja 40
Kazakhstan|Kazakh|A|TUR,ESL|Almaty 100, Astana 80, Shymkent 40
Uzbekistan|Uzbek|A|TUR|Tashkent 100, Samarkand 50, Bukhara 35
Turkmenistan|Turkmen|A|TUR|Ashgabat 100
Kyrgyzstan|Kyrgyz|A|TUR|Bishkek 100, Osh 40
Tajikistan|Tajik|A|PER|Dushanbe 100, Khujand 40
Vietnam|Vietnamese|A|VIE|Ho Chi Minh City 100, Hanoi 95, Da Nang 50, Haiphong 40, Hue 30
Thailand|Thai|A|THA|Bangkok 100, Chiang Mai 55, Phuket 40, Pattaya 35
Laos|Lao|A|THA|Vientiane 100, Luang Prabang 35
Cambodia|Cambodian|A|THA|Phnom Penh 100, Siem Reap 45
Myanmar|Burmese|A|BUR|Yangon 100, Mandalay 60, Naypyidaw 30
Malaysia|Malaysian|A|MAL,CHN|Kuala Lumpur 100, George Town 50, Johor Bahru 45, Ipoh 30
Singapore|Singaporean|A|CHN,MAL|Singapore 100
Indonesia|Indonesian|A|MAL|Jakarta 100, Surabaya 65, Bandung 60, Medan 50, Denpasar 45, Yogyakarta 45, Makassar 35
Brunei|Bruneian|A|MAL|Bandar Seri Begawan 100
Philippines|Filipino|A|PHI|Manila 100, Quezon City 70, Cebu City 60, Davao City 50
East Timor|Timorese|A|POR,MAL|Dili 100
Australia|Australian|O|ANG|Sydney 100, Melbourne 100, Brisbane 75, Perth 70, Adelaide 60, Gold Coast 40, Canberra 40, Newcastle 35, Hobart 30, Darwin 20
New Zealand|New Zealander|O|ANG,PAC|Auckland 100, Wellington 80, Christchurch 60, Dunedin 35, Hamilton 30
Fiji|Fijian|O|PAC|Suva 100, Nadi 45
Papua New Guinea|Papua New Guinean|O|PAC|Port Moresby 100, Lae 40
Samoa|Samoan|O|PAC|Apia 100
Tonga|Tongan|O|PAC|Nuku'alofa 100
Solomon Islands|Solomon Islander|O|PAC|Honiara 100
Vanuatu|Ni-Vanuatu|O|PAC,FRA|Port Vila 100
Kiribati|I-Kiribati|O|PAC|Tarawa 100
Tuvalu|Tuvaluan|O|PAC|Funafuti 100
Nauru|Nauruan|O|PAC|Yaren 100
Marshall Islands|Marshallese|O|PAC|Majuro 100
Micronesia|Micronesian|O|PAC|Palikir 100
Palau|Palauan|O|PAC|Ngerulmud 100
"""


def countries():
    """[(name, nationality, continent, [groups], [(city, chance)])] in record order."""
    out = []
    for line in PLACES.strip().split("\n"):
        name, nat, cont, groups, cities = line.split("|")
        cl = []
        for c in cities.split(","):
            c = c.strip()
            city, chance = c.rsplit(" ", 1)
            cl.append((city, int(chance)))
        out.append((name, nat, cont, groups.split(","), cl))
    return out
