"""Forenames (male and female) and surnames of the name groups that the
countries of worldplaces.py draw from. Common given names and family names
of each language area; no name stands for a particular person."""

GROUPS = {
    "ANG": (
        "James, John, Robert, Michael, William, David, Richard, Thomas, Daniel, Matthew, Christopher, Andrew, Paul, Mark, Steven, Kevin, Brian, George, Edward, Peter, Jack, Harry, Oliver, Liam, Connor, Ryan, Sean, Callum, Gareth, Rhys",
        "Mary, Elizabeth, Sarah, Emma, Jennifer, Jessica, Laura, Rachel, Rebecca, Hannah, Charlotte, Emily, Sophie, Lucy, Katie, Amy, Megan, Olivia, Grace, Chloe, Zoe, Kelly, Michelle, Nicola, Claire, Fiona, Siobhan, Bethan, Holly, Abigail",
        "Smith, Jones, Williams, Taylor, Brown, Davies, Evans, Wilson, Thomas, Johnson, Roberts, Robinson, Thompson, Wright, Walker, White, Edwards, Hughes, Green, Hall, Lewis, Harris, Clarke, Jackson, Wood, Turner, Martin, Cooper, Hill, Ward, Morris, Moore, Clark, Lee, King, Baker, Harrison, Morgan, Allen, Campbell, Stewart, MacDonald, Murphy, Kelly, O'Brien, Byrne, Walsh, Griffiths, Price"),
    "HIS": (
        "José, Juan, Carlos, Luis, Miguel, Javier, Jorge, Alejandro, Diego, Pedro, Fernando, Pablo, Manuel, Antonio, Rafael, Andrés, Sergio, Ricardo, Eduardo, Francisco, Raúl, Mateo, Santiago, Gabriel, Emilio",
        "María, Carmen, Ana, Lucía, Isabel, Sofía, Laura, Elena, Paula, Marta, Rosa, Camila, Valentina, Gabriela, Daniela, Andrea, Natalia, Patricia, Claudia, Mariana, Adriana, Beatriz, Pilar, Inés, Alejandra",
        "García, Rodríguez, González, Fernández, López, Martínez, Sánchez, Pérez, Gómez, Martín, Jiménez, Ruiz, Hernández, Díaz, Moreno, Álvarez, Muñoz, Romero, Alonso, Gutiérrez, Navarro, Torres, Domínguez, Vázquez, Ramos, Gil, Ramírez, Serrano, Blanco, Molina, Morales, Suárez, Ortega, Delgado, Castro, Ortiz, Rubio, Marín, Sanz, Núñez"),
    "POR": (
        "João, Pedro, Tiago, Rui, Paulo, Luís, Miguel, André, Bruno, Ricardo, Diogo, Gonçalo, Rafael, Lucas, Gustavo, Thiago, Felipe, Rodrigo, Marcelo, Leandro, Fábio, Vítor, Hugo, Nuno, Caetano",
        "Ana, Maria, Beatriz, Mariana, Inês, Joana, Rita, Sofia, Catarina, Carolina, Larissa, Fernanda, Juliana, Camila, Bianca, Letícia, Gabriela, Patrícia, Renata, Luana, Teresa, Helena, Vanessa, Daniela, Cláudia",
        "Silva, Santos, Ferreira, Pereira, Oliveira, Costa, Rodrigues, Martins, Jesus, Sousa, Fernandes, Gonçalves, Gomes, Lopes, Marques, Alves, Almeida, Ribeiro, Pinto, Carvalho, Teixeira, Moreira, Correia, Mendes, Nunes, Soares, Vieira, Monteiro, Cardoso, Rocha, Barbosa, Araújo, Azevedo, Cavalcanti, Nascimento"),
    "FRA": (
        "Jean, Pierre, Louis, Nicolas, Julien, Antoine, Thomas, Lucas, Hugo, Mathieu, François, Olivier, Philippe, Laurent, Sébastien, Guillaume, Maxime, Alexandre, Benoît, Étienne, Yannick, Cédric, Romain, Théo, Jérôme",
        "Marie, Sophie, Camille, Julie, Claire, Isabelle, Nathalie, Céline, Chloé, Léa, Manon, Élodie, Aurélie, Amélie, Margaux, Juliette, Sandrine, Valérie, Mathilde, Pauline, Émilie, Océane, Inès, Clémence, Noémie",
        "Martin, Bernard, Dubois, Thomas, Robert, Richard, Petit, Durand, Leroy, Moreau, Simon, Laurent, Lefebvre, Michel, Fournier, Girard, Bonnet, Dupont, Lambert, Fontaine, Rousseau, Vincent, Lefèvre, Faure, André, Mercier, Blanc, Guérin, Boyer, Garnier, Chevalier, Legrand, Gauthier, Perrin, Morel, Roussel, Mathieu"),
    "GER": (
        "Hans, Klaus, Jürgen, Stefan, Michael, Andreas, Thomas, Markus, Tobias, Florian, Sebastian, Lukas, Jonas, Felix, Maximilian, Leon, Paul, Matthias, Christian, Wolfgang, Dieter, Uwe, Jan, Niklas, Moritz",
        "Anna, Katharina, Julia, Lena, Laura, Sabine, Petra, Monika, Ursula, Claudia, Susanne, Andrea, Stefanie, Nicole, Sandra, Lisa, Hannah, Leonie, Johanna, Marie, Sophie, Franziska, Jana, Anja, Birgit",
        "Müller, Schmidt, Schneider, Fischer, Weber, Meyer, Wagner, Becker, Schulz, Hoffmann, Schäfer, Koch, Bauer, Richter, Klein, Wolf, Schröder, Neumann, Schwarz, Zimmermann, Braun, Krüger, Hofmann, Hartmann, Lange, Schmitt, Werner, Krause, Meier, Lehmann, Huber, Mayer, Gruber, Berger, Fuchs"),
    "DUT": (
        "Jan, Pieter, Willem, Daan, Sem, Bram, Lars, Thijs, Ruben, Joost, Maarten, Sander, Niels, Bas, Jeroen, Koen, Stijn, Wouter, Tim, Dirk, Hendrik, Gijs, Luuk, Jesse, Freek",
        "Anna, Emma, Sanne, Lotte, Fleur, Eva, Femke, Anouk, Lieke, Marieke, Inge, Ingrid, Saskia, Annelies, Esther, Noor, Julia, Sara, Tess, Lisa, Iris, Roos, Floor, Mirjam, Hanneke",
        "de Jong, Jansen, de Vries, van den Berg, van Dijk, Bakker, Janssen, Visser, Smit, Meijer, de Boer, Mulder, de Groot, Bos, Vos, Peters, Hendriks, van Leeuwen, Dekker, Brouwer, de Wit, Dijkstra, Smits, de Graaf, van der Meer, Peeters, Maes, Willems, Claes, Goossens, Wouters, Jacobs, Mertens, Verhoeven, Kuipers"),
    "ITA": (
        "Giuseppe, Giovanni, Antonio, Mario, Luigi, Francesco, Marco, Alessandro, Andrea, Matteo, Lorenzo, Luca, Davide, Simone, Federico, Riccardo, Stefano, Paolo, Roberto, Salvatore, Vincenzo, Fabio, Enrico, Gianluca, Pietro",
        "Maria, Giulia, Francesca, Sara, Chiara, Martina, Alessia, Giorgia, Elena, Valentina, Federica, Silvia, Paola, Laura, Anna, Roberta, Simona, Alessandra, Elisa, Beatrice, Aurora, Ginevra, Lucia, Serena, Rosa",
        "Rossi, Russo, Ferrari, Esposito, Bianchi, Romano, Colombo, Ricci, Marino, Greco, Bruno, Gallo, Conti, De Luca, Mancini, Costa, Giordano, Rizzo, Lombardi, Moretti, Barbieri, Fontana, Santoro, Mariani, Rinaldi, Caruso, Ferrara, Galli, Martini, Leone, Longo, Gentile, Martinelli, Vitale, Lombardo"),
    "NOR": (
        "Lars, Erik, Anders, Johan, Nils, Per, Magnus, Olav, Henrik, Sven, Gustav, Karl, Axel, Oskar, Emil, Mikkel, Rasmus, Jonas, Fredrik, Björn, Leif, Sindre, Jon, Gunnar, Einar",
        "Anna, Ingrid, Astrid, Karin, Maja, Elsa, Freja, Sofie, Ida, Nora, Sigrid, Linnea, Ebba, Signe, Mette, Camilla, Hanna, Helga, Kristin, Solveig, Gudrun, Liv, Birgitta, Tove, Frida",
        "Johansson, Andersson, Karlsson, Nilsson, Eriksson, Larsson, Olsson, Persson, Svensson, Gustafsson, Hansen, Johansen, Olsen, Larsen, Andersen, Pedersen, Nielsen, Kristiansen, Jensen, Berg, Haugen, Bakken, Lund, Dahl, Lindqvist, Lindberg, Magnusson, Jonsson, Sigurdsson, Gudmundsson, Stefansson, Holm, Strand, Moen, Sørensen"),
    "FIN": (
        "Mikko, Juha, Timo, Jari, Antti, Matti, Pekka, Janne, Ville, Jukka, Kari, Markku, Heikki, Tuomas, Eero, Aleksi, Lauri, Onni, Elias, Väinö, Andres, Jaan, Kristjan, Mart, Toomas",
        "Anne, Tiina, Sari, Minna, Johanna, Laura, Aino, Emilia, Sanna, Riikka, Heidi, Katja, Maija, Satu, Elina, Liisa, Kaisa, Helmi, Siiri, Kadri, Triin, Kerli, Liis, Maarja, Piret",
        "Korhonen, Virtanen, Mäkinen, Nieminen, Mäkelä, Hämäläinen, Laine, Heikkinen, Koskinen, Järvinen, Lehtonen, Lehtinen, Saarinen, Salminen, Heinonen, Niemi, Heikkilä, Kinnunen, Salonen, Turunen, Tamm, Saar, Sepp, Mägi, Kask, Kukk, Rebane, Ilves, Pärn, Koppel, Lepik, Kuusk, Oja, Vaher, Laur"),
    "WSL": (
        "Piotr, Krzysztof, Tomasz, Pawel, Marcin, Michal, Jakub, Kamil, Lukasz, Mateusz, Adam, Bartosz, Wojciech, Jan, Petr, Jiri, Josef, Pavel, Martin, Tomas, Ondrej, Milan, Peter, Marek, Radek",
        "Anna, Katarzyna, Malgorzata, Agnieszka, Barbara, Ewa, Magdalena, Joanna, Aleksandra, Monika, Zofia, Natalia, Karolina, Marta, Jana, Eva, Hana, Lenka, Petra, Lucie, Veronika, Tereza, Zuzana, Katerina, Martina",
        "Nowak, Kowalski, Wisniewski, Wójcik, Kowalczyk, Kaminski, Lewandowski, Zielinski, Szymanski, Wozniak, Dabrowski, Kozlowski, Jankowski, Mazur, Kwiatkowski, Krawczyk, Piotrowski, Grabowski, Novák, Svoboda, Novotný, Dvorák, Cerný, Procházka, Kucera, Veselý, Horák, Nemec, Pokorný, Marek, Pospíšil, Hájek, Král, Jelínek, Horváth"),
    "ESL": (
        "Alexander, Dmitri, Sergei, Andrei, Alexei, Ivan, Mikhail, Nikolai, Vladimir, Pavel, Yuri, Oleg, Igor, Maxim, Artem, Denis, Roman, Viktor, Anton, Kirill, Bohdan, Taras, Oleksandr, Mykola, Vasyl",
        "Anastasia, Maria, Olga, Tatiana, Natalia, Elena, Irina, Svetlana, Ekaterina, Yulia, Anna, Daria, Ksenia, Polina, Alina, Viktoria, Valentina, Lyudmila, Galina, Oksana, Kateryna, Olena, Iryna, Halyna, Nadia",
        "Ivanov, Smirnov, Kuznetsov, Popov, Vasiliev, Petrov, Sokolov, Mikhailov, Novikov, Fedorov, Morozov, Volkov, Alekseev, Lebedev, Semenov, Egorov, Pavlov, Kozlov, Stepanov, Nikolaev, Orlov, Makarov, Zaitsev, Belov, Melnyk, Shevchenko, Boyko, Kovalenko, Bondarenko, Tkachenko, Kravchenko, Koval, Oliynyk, Shevchuk, Lysenko"),
    "SSL": (
        "Marko, Nikola, Stefan, Luka, Filip, Ivan, Milos, Dusan, Aleksandar, Nemanja, Petar, Vladimir, Goran, Dragan, Zoran, Miroslav, Tomislav, Ante, Josip, Damir, Emir, Dimitar, Georgi, Hristo, Bojan",
        "Ana, Jelena, Milica, Marija, Ivana, Jovana, Katarina, Sara, Tijana, Dragana, Snezana, Maja, Petra, Lana, Nina, Mia, Ema, Amra, Lejla, Emina, Desislava, Elena, Ivanka, Mariya, Vesna",
        "Jovanovic, Petrovic, Nikolic, Markovic, Djordjevic, Stojanovic, Ilic, Stankovic, Pavlovic, Popovic, Zivkovic, Horvat, Kovacevic, Babic, Maric, Juric, Novak, Knezevic, Vukovic, Hodzic, Hadzic, Kovac, Begic, Delic, Georgiev, Dimitrov, Nikolov, Todorov, Stoyanov, Angelov, Krajnc, Zupan, Kos, Golob, Mlakar"),
    "BAL": (
        "Jonas, Tomas, Mantas, Lukas, Darius, Paulius, Andrius, Marius, Vytautas, Rokas, Janis, Andris, Edgars, Martins, Kristaps, Roberts, Maris, Arturs, Raimonds, Gatis, Matiss, Eduards, Dainius, Gediminas, Karolis",
        "Ruta, Egle, Laura, Greta, Ieva, Kristina, Agne, Indre, Simona, Gabija, Austeja, Migle, Goda, Liepa, Zane, Ilze, Inga, Anna, Laima, Dace, Sandra, Baiba, Kristine, Evija, Liga",
        "Kazlauskas, Jankauskas, Petrauskas, Stankevicius, Vasiliauskas, Zukauskas, Butkus, Paulauskas, Urbonas, Kavaliauskas, Berzins, Kalnins, Ozolins, Jansons, Ozols, Liepins, Krumins, Balodis, Eglitis, Zarins, Petersons, Vitols, Klavins, Karklins, Vanags, Rimkus, Sakalauskas, Grigas, Navickas, Ramanauskas, Lapins, Sprogis, Dambis, Strazds, Kalnietis"),
    "HUN": (
        "László, István, József, János, Zoltán, Sándor, Gábor, Ferenc, Attila, Péter, Tamás, Zsolt, Balázs, Dániel, Bence, Máté, Levente, Ádám, Dávid, Krisztián, Csaba, Gergely, Norbert, Miklós, Tibor",
        "Mária, Erzsébet, Katalin, Éva, Ilona, Anna, Zsuzsanna, Margit, Judit, Ágnes, Andrea, Erika, Krisztina, Eszter, Réka, Zsófia, Anikó, Dóra, Boglárka, Lili, Hanna, Nóra, Petra, Virág, Csilla",
        "Nagy, Kovács, Tóth, Szabó, Horváth, Varga, Kiss, Molnár, Németh, Farkas, Balogh, Papp, Takács, Juhász, Lakatos, Mészáros, Oláh, Simon, Rácz, Fekete, Szilágyi, Török, Fehér, Balázs, Gál, Kis, Szucs, Kocsis, Orsós, Pintér, Fodor, Szalai, Sipos, Magyar, Lukács"),
    "ROM": (
        "Andrei, Alexandru, Mihai, Ion, Gheorghe, Constantin, Vasile, Stefan, Florin, Adrian, Cristian, Bogdan, Daniel, Marius, Ionut, Razvan, Catalin, Sorin, Radu, Dragos, Vlad, Octavian, Lucian, Victor, Dorin",
        "Maria, Elena, Ioana, Andreea, Alexandra, Cristina, Mihaela, Ana, Gabriela, Diana, Roxana, Alina, Simona, Raluca, Oana, Daniela, Irina, Corina, Bianca, Camelia, Larisa, Denisa, Teodora, Mirela, Adina",
        "Popescu, Ionescu, Popa, Pop, Nistor, Stan, Dumitru, Dinu, Gheorghe, Stoica, Munteanu, Matei, Constantin, Marin, Ene, Tudor, Moldovan, Barbu, Lazar, Florea, Cristea, Ionita, Radu, Dobre, Rusu, Ciobanu, Balan, Toma, Sandu, Zamfir, Craciun, Mocanu, Diaconu, Neagu, Lupu"),
    "GRE": (
        "Georgios, Dimitrios, Konstantinos, Ioannis, Nikolaos, Panagiotis, Christos, Vasileios, Athanasios, Michail, Evangelos, Spyros, Andreas, Stavros, Petros, Kostas, Yiannis, Alexandros, Theodoros, Stelios, Manolis, Thanos, Sotiris, Apostolos, Lefteris",
        "Maria, Eleni, Aikaterini, Vasiliki, Sofia, Angeliki, Georgia, Dimitra, Konstantina, Paraskevi, Christina, Anastasia, Ioanna, Despina, Eirini, Athina, Marina, Theodora, Zoe, Kalliope, Niki, Stella, Chrysa, Foteini, Evangelia",
        "Papadopoulos, Papadakis, Georgiou, Nikolaidis, Papanikolaou, Ioannou, Konstantinou, Vasileiou, Dimitriou, Pappas, Christodoulou, Karagiannis, Oikonomou, Antoniou, Makris, Alexiou, Theodorou, Michailidis, Papageorgiou, Athanasiou, Kyriakou, Petrou, Angelopoulos, Karalis, Lambrou, Stavrou, Christou, Panagiotou, Economou, Charalambous, Demetriou, Savva, Hadjipavlou, Kouris, Zervas"),
    "ALB": (
        "Arben, Besnik, Bujar, Dritan, Edmond, Fatmir, Gentian, Ilir, Klodian, Leart, Luan, Mentor, Arjan, Ardit, Blerim, Driton, Endrit, Fisnik, Gezim, Agron, Kreshnik, Valon, Visar, Erion, Altin",
        "Ana, Arta, Besa, Blerta, Dafina, Drita, Elona, Entela, Fjolla, Flutura, Gentiana, Jonida, Kaltrina, Leonora, Lirie, Mimoza, Rina, Teuta, Valbona, Vjosa, Albana, Ardita, Edona, Erza, Hana",
        "Hoxha, Gashi, Berisha, Krasniqi, Shala, Morina, Kelmendi, Hasani, Bytyqi, Rama, Leka, Dervishi, Shehu, Basha, Cela, Kola, Muca, Prifti, Duka, Hysa, Mema, Zeka, Xhaferi, Rexhepi, Ahmeti, Musliu, Osmani, Kastrati, Sopa, Lika, Gjoka, Vata, Dema, Topalli, Meta"),
    "TUR": (
        "Mehmet, Mustafa, Ahmet, Ali, Hüseyin, Hasan, Ibrahim, Ismail, Murat, Emre, Burak, Can, Kerem, Yusuf, Eren, Arda, Baris, Serkan, Nurlan, Aibek, Timur, Rustam, Elchin, Sardor, Bekzat",
        "Ayse, Fatma, Emine, Hatice, Zeynep, Elif, Merve, Esra, Busra, Selin, Defne, Ece, Deniz, Ceren, Gulsen, Aigerim, Dinara, Gulnara, Aida, Leyla, Nigora, Madina, Aysel, Kamila, Saule",
        "Yilmaz, Kaya, Demir, Sahin, Çelik, Yildiz, Yildirim, Öztürk, Aydin, Özdemir, Arslan, Dogan, Kilic, Aslan, Çetin, Kara, Koç, Kurt, Özkan, Simsek, Aliyev, Mammadov, Hasanov, Huseynov, Nurlanov, Abenov, Rakhimov, Yusupov, Ismoilov, Berdiev, Tursunov, Akhmetov, Sultanov, Omarov, Kasymov"),
    "ARA": (
        "Mohammed, Ahmed, Ali, Omar, Youssef, Khaled, Hassan, Hussein, Mahmoud, Mustafa, Ibrahim, Karim, Tarek, Samir, Walid, Nabil, Rami, Fadi, Ziad, Hamza, Bilal, Adel, Amir, Faisal, Sami",
        "Fatima, Aisha, Maryam, Layla, Noor, Huda, Salma, Yasmin, Rania, Dina, Hana, Amira, Mona, Nadia, Rana, Lina, Sara, Zainab, Reem, Samira, Jamila, Farah, Nour, Malak, Lubna",
        "Al-Sayed, Hassan, Hussein, Ali, Ahmed, Mahmoud, Ibrahim, Mansour, Haddad, Khalil, Nasser, Saleh, Aziz, Abdullah, Rahman, Hamdan, Farouk, Khoury, Saad, Suleiman, Yousef, Qasim, Shams, Darwish, Najjar, Bakr, Hakim, Amin, Sharif, Othman, Al-Amri, Al-Harbi, Benali, Belkacem, Haddadi"),
    "PER": (
        "Mohammad, Ali, Reza, Hossein, Mehdi, Amir, Hamid, Saeed, Behnam, Dariush, Farhad, Kourosh, Arash, Babak, Kaveh, Omid, Payam, Navid, Siavash, Ahmad, Wahid, Farid, Jamshid, Rustam, Firuz",
        "Fatemeh, Zahra, Maryam, Sara, Narges, Leila, Shirin, Parisa, Nazanin, Mina, Roya, Yasaman, Golnar, Azadeh, Setareh, Mahsa, Niloufar, Shabnam, Laleh, Soraya, Farah, Parvin, Zarina, Mehrnaz, Tahmina",
        "Hosseini, Mohammadi, Ahmadi, Rezaei, Moradi, Karimi, Jafari, Rahimi, Hashemi, Kazemi, Sadeghi, Ghorbani, Rostami, Abbasi, Tehrani, Shirazi, Esfahani, Tabrizi, Amini, Azizi, Safavi, Nazari, Sharifi, Farahani, Mirzaei, Hakimi, Popal, Ahmadzai, Durrani, Rahmonov, Saidov, Nazarov, Sharipov, Qodirov, Kabiri"),
    "CAU": (
        "Giorgi, Davit, Levan, Nikoloz, Irakli, Zurab, Lasha, Giga, Luka, Aleksandre, Tornike, Beka, Sandro, Vakhtang, Temur, Armen, Aram, Tigran, Hayk, Narek, Gor, Arsen, Vardan, Ashot, Gevorg",
        "Nino, Mariam, Ana, Tamar, Salome, Elene, Natia, Ketevan, Eka, Sopho, Tamta, Lika, Anano, Nana, Maia, Ani, Lilit, Anahit, Armine, Gayane, Mane, Nare, Siranush, Tatev, Hasmik",
        "Beridze, Kapanadze, Gelashvili, Maisuradze, Giorgadze, Lomidze, Tsiklauri, Bolkvadze, Nozadze, Khutsishvili, Chkheidze, Abashidze, Janelidze, Mamaladze, Gogoladze, Melikishvili, Tsereteli, Dolidze, Shengelia, Grigoryan, Sargsyan, Harutyunyan, Hovhannisyan, Karapetyan, Khachatryan, Gevorgyan, Petrosyan, Avetisyan, Hakobyan, Vardanyan, Mkrtchyan, Poghosyan, Ghazaryan, Stepanyan, Kvaratskhelia"),
    "HEB": (
        "David, Yosef, Moshe, Avraham, Yaakov, Daniel, Noam, Itai, Omer, Ariel, Eitan, Yonatan, Amit, Ido, Lior, Oren, Guy, Tal, Yuval, Nadav, Shai, Ron, Avi, Eli, Uri",
        "Noa, Tamar, Maya, Shira, Yael, Michal, Talia, Adi, Neta, Hila, Rivka, Sarah, Leah, Rachel, Miriam, Ayelet, Dana, Gal, Inbar, Keren, Liat, Orly, Roni, Shani, Efrat",
        "Cohen, Levi, Mizrahi, Peretz, Biton, Dahan, Avraham, Friedman, Malka, Azulay, Katz, Yosef, David, Amar, Ohayon, Hadad, Gabay, Ben-David, Shapiro, Rosenberg, Goldberg, Weiss, Segal, Ashkenazi, Ben-Ami, Shalom, Golan, Carmel, Baruch, Tal, Levy, Navon, Barak, Oz, Kaplan"),
    "SAS": (
        "Rahul, Amit, Rajesh, Sanjay, Vikram, Arjun, Rohan, Aditya, Karan, Vijay, Anil, Suresh, Ravi, Imran, Asif, Tariq, Nadeem, Rafiq, Kamal, Anwar, Pradeep, Nuwan, Kiran, Sunil, Deepak",
        "Priya, Anjali, Pooja, Neha, Sunita, Deepa, Kavita, Lakshmi, Meera, Divya, Shreya, Ananya, Nisha, Rekha, Sana, Ayesha, Fariha, Nusrat, Tahmina, Farzana, Dilani, Nirmala, Sita, Gita, Radhika",
        "Sharma, Patel, Singh, Kumar, Gupta, Reddy, Rao, Iyer, Nair, Menon, Das, Bose, Mukherjee, Chatterjee, Banerjee, Joshi, Mehta, Shah, Verma, Desai, Kapoor, Malhotra, Khan, Qureshi, Malik, Chaudhry, Hussain, Butt, Hossain, Islam, Perera, Fernando, Shrestha, Thapa, Gurung, Dorji"),
    "CHN": (
        "Wei, Jun, Hao, Lei, Ming, Jie, Tao, Yang, Bo, Qiang, Gang, Jian, Feng, Long, Zhiwei, Jiahao, Haoran, Yichen, Zihao, Junjie, Kai, Chun, Cheng, Yi, Ren",
        "Fang, Li, Na, Min, Jing, Yan, Xiu, Ying, Hui, Mei, Lan, Xin, Yue, Lin, Ting, Xiaoling, Yuting, Jiayi, Shuang, Qian, Wen, Zhen, Hong, Ling, Yun",
        "Wang, Li, Zhang, Liu, Chen, Yang, Huang, Zhao, Wu, Zhou, Xu, Sun, Ma, Zhu, Hu, Guo, He, Lin, Gao, Luo, Zheng, Liang, Xie, Song, Tang, Han, Feng, Deng, Cao, Peng, Tan, Lim, Ng, Wong, Chan, Teo, Ong"),
    "JPN": (
        "Hiroshi, Takashi, Kenji, Daisuke, Yuki, Haruto, Sota, Ren, Takumi, Kenta, Shota, Ryota, Kazuki, Yuto, Naoki, Satoshi, Makoto, Akira, Koji, Shinji, Tatsuya, Yusuke, Daiki, Kaito, Riku",
        "Yuko, Keiko, Akiko, Haruka, Yui, Aoi, Sakura, Hina, Mio, Yuna, Misaki, Ayaka, Nanami, Emi, Mai, Rina, Saki, Naomi, Kaori, Tomoko, Megumi, Asuka, Chihiro, Natsuki, Miyu",
        "Sato, Suzuki, Takahashi, Tanaka, Watanabe, Ito, Yamamoto, Nakamura, Kobayashi, Kato, Yoshida, Yamada, Sasaki, Yamaguchi, Matsumoto, Inoue, Kimura, Hayashi, Shimizu, Yamazaki, Mori, Abe, Ikeda, Hashimoto, Ishikawa, Ogawa, Okada, Goto, Hasegawa, Murakami, Kondo, Ishii, Saito, Sakamoto, Endo"),
    "KOR": (
        "Min-jun, Seo-jun, Do-yun, Ji-ho, Ha-jun, Jun-seo, Hyun-woo, Ji-hoon, Sung-min, Dong-hyun, Jae-won, Sang-woo, Tae-yang, Young-ho, Jin-woo, Kyung-soo, Seung-hyun, Woo-jin, Chul-soo, Jung-hoon, Byung-chul, Dae-ho, In-su, Yong-jun, Hyuk",
        "Seo-yeon, Ji-woo, Seo-yun, Min-seo, Ha-eun, Ji-yoo, Soo-ah, Ye-jin, Hye-jin, Eun-ji, Ji-yeon, Min-ji, Soo-jin, Yoo-na, Da-eun, Na-yeon, Hyun-jung, Mi-kyung, Young-mi, Sun-hee, Ji-min, Bo-ra, Hae-won, So-yeon, Eun-bi",
        "Kim, Lee, Park, Choi, Jung, Kang, Cho, Yoon, Jang, Lim, Han, Oh, Seo, Shin, Kwon, Hwang, Ahn, Song, Jeon, Hong, Yoo, Ko, Moon, Yang, Son, Bae, Baek, Heo, Nam, Noh, Ha, Kwak, Sung, Cha, Joo"),
    "MNG": (
        "Bat-Erdene, Batbayar, Ganbaatar, Temuulen, Bilguun, Munkh-Erdene, Tuvshin, Erdene, Bold, Dorj, Tulga, Otgonbayar, Chinzorig, Ankhbayar, Baatar, Ganzorig, Temuujin, Enkh-Amgalan, Tsogt, Zorig, Batzorig, Ochir, Amarbayasgalan, Gantulga, Sukhee",
        "Enkhjargal, Oyuunchimeg, Sarantuya, Bolormaa, Gerelmaa, Altantsetseg, Naraa, Khulan, Anu, Solongo, Tsetseg, Undrakh, Munkhzul, Odgerel, Nomin, Uyanga, Saruul, Erdenechimeg, Delgermaa, Oyunbileg, Tungalag, Misheel, Anujin, Maral, Yesui",
        "Batbold, Ganbold, Tserendorj, Purevdorj, Dashdorj, Enkhtuvshin, Bayarsaikhan, Batsaikhan, Erdenebat, Gantulga, Altangerel, Munkhbat, Oyunbat, Sukhbat, Tumurbaatar, Boldbaatar, Khurelbaatar, Ganzorig, Davaasuren, Chuluun, Dorjsuren, Lkhagva, Nyamdorj, Byambadorj, Battsetseg, Otgonbaatar, Jargal, Tsogbadrakh, Sodnom, Batmunkh, Zolboo, Amgalan, Bayarmagnai, Naranbaatar, Tseveen"),
    "VIE": (
        "Minh, Anh, Duc, Hung, Tuan, Nam, Long, Quang, Hieu, Khoa, Phuc, Thanh, Huy, Dung, Trung, Cuong, Hai, Son, Binh, Vinh, Bao, Dat, Tai, Loc, Kiet",
        "Linh, Lan, Huong, Mai, Thao, Trang, Hoa, Ngoc, Nhung, Phuong, Thu, Hanh, Yen, Van, Chi, Diep, Quyen, Vy, Nga, Hang, Tuyet, My, Ha, Khanh, Xuan",
        "Nguyen, Tran, Le, Pham, Hoang, Huynh, Phan, Vu, Vo, Dang, Bui, Do, Ho, Ngo, Duong, Ly, Dinh, Truong, Lam, Mai, Cao, Trinh, Quach, Luong, Ta, Kieu, Chu, Ha, Doan, Vuong, Thai, Tang, Phung, Lu, Tieu"),
    "THA": (
        "Somchai, Somsak, Prasert, Anan, Chaiya, Kittisak, Nattapong, Wichai, Arthit, Thanawat, Pongsak, Sakda, Surasak, Apichat, Kasem, Bounmy, Khamphone, Souksavanh, Vannak, Sokha, Dara, Rithy, Sophal, Bunthoeun, Virak",
        "Siriporn, Somying, Malee, Ratana, Kanya, Pimchanok, Nanthida, Suda, Orathai, Arunee, Wanida, Jintana, Sunisa, Kanokwan, Pornthip, Chanthavy, Keo, Manivanh, Phonsavanh, Sreymom, Sophea, Bopha, Chanthou, Kunthea, Sreyneang",
        "Saetang, Srisuk, Wongsawat, Chaiyaporn, Rattanakorn, Kongsuk, Thongchai, Boonmee, Sukprasert, Chantarasiri, Phongsavath, Sisouk, Vongsa, Keomany, Sengdara, Chanthavong, Sok, Chea, Heng, Meas, Sorn, Ouk, Prak, Yim, Suwannarat, Siriwan, Jaidee, Manee, Kaewsai, Intarasuk, Thongdee, Phommachanh, Inthavong, Noy, Sombat"),
    "MAL": (
        "Muhammad, Ahmad, Ali, Hafiz, Amir, Farid, Aziz, Rizal, Hakim, Zulkifli, Ismail, Budi, Agus, Dewa, Eko, Putra, Rizky, Bayu, Andi, Dimas, Fajar, Yusuf, Arif, Wahyu, Hendra",
        "Siti, Nur, Aisyah, Farah, Nurul, Aminah, Zainab, Salmah, Halimah, Rahmah, Dewi, Sri, Putri, Ayu, Indah, Ratna, Wulan, Fitri, Lestari, Intan, Rina, Maya, Dian, Kartika, Melati",
        "Wijaya, Susanto, Santoso, Hidayat, Setiawan, Saputra, Pratama, Kusuma, Gunawan, Nugroho, Lubis, Siregar, Nasution, Harahap, Simanjuntak, Sitompul, Hutapea, Tanjung, Halim, Ismail, Hashim, Othman, Yusof, Aziz, Razak, Salleh, Hamid, Osman, Karim, Jaafar, Bakar, Ramli, Zakaria, Abdullah, Rahman"),
    "PHI": (
        "Jose, Juan, Mark, John Paul, Angelo, Christian, Jerome, Paolo, Miguel, Carlo, Rodel, Jomar, Ramon, Rodrigo, Noel, Arnel, Rey, Joel, Jayson, Kevin, Bong, Nonoy, Danilo, Efren, Ricardo",
        "Maria, Kristine, Angelica, Jasmine, Mary Grace, Rowena, Maricel, Joy, Lovely, Princess, Cherry, April, Jennifer, Rosemarie, Marilou, Lea, Erlinda, Divina, Gemma, Analyn, Mylene, Liza, Charmaine, Rhea, Camille",
        "Santos, Reyes, Cruz, Bautista, Ocampo, Garcia, Mendoza, Torres, Tomas, Andrada, Castillo, Flores, Villanueva, Ramos, Castro, Rivera, Aquino, Navarro, Salazar, Mercado, Dela Cruz, De Leon, Soriano, Aguilar, Pascual, Manalo, Domingo, Gonzales, Lopez, Dizon, Santiago, Magbanua, Pangilinan, Macaraeg, Lacson"),
    "BUR": (
        "Aung, Kyaw, Min, Zaw, Htet, Thura, Win, Naing, Hlaing, Soe, Tun, Myo, Thant, Ko Ko, Nyi Nyi, Phyo, Wai Yan, Zin, Ye Yint, Htun, Pyae, Thiha, Kaung, Lin Lin, Yan Naing",
        "Aye, Khin, Su, Thandar, Mya, Hnin, Nandar, Ei, Thiri, May, Phyu, Yadanar, Wint, Nilar, Shwe, Zar, Moe, Thuzar, Cho, Sandar, Hla, Ni Ni, Khaing, Tin, Myat",
        "Oo, Aung, Win, Htun, Kyaw, Lwin, Myint, Naing, Soe, Thein, Maung, Tin, Shwe, Zaw, Hlaing, Tun, Thu, Han, Linn, Htet, Moe, Thant, Phyo, Lay, Nyein, Khaing, Thaw, Pyae, Nwe, Yee, Htay, Mon, Kyi, Lin, Wai"),
    "WAF": (
        "Chinedu, Emeka, Oluwaseun, Tunde, Babajide, Adebayo, Ikenna, Chukwuemeka, Musa, Kwame, Kofi, Kwabena, Yaw, Kojo, Mamadou, Moussa, Ousmane, Abdoulaye, Cheikh, Amadou, Souleymane, Sekou, Lamine, Issa, Idrissa",
        "Ngozi, Chioma, Adaeze, Funmilayo, Folake, Yetunde, Amina, Abena, Akosua, Ama, Efua, Adwoa, Esi, Fatou, Aminata, Mariama, Awa, Khady, Binta, Kadiatou, Rokia, Assetou, Salimata, Nneka, Ifeoma",
        "Okafor, Okeke, Eze, Nwosu, Adeyemi, Ogunleye, Olawale, Balogun, Abubakar, Bello, Mensah, Owusu, Boateng, Asante, Osei, Appiah, Darko, Diallo, Traoré, Keita, Coulibaly, Diop, Ndiaye, Sow, Camara, Koné, Touré, Sangaré, Ouédraogo, Kamara, Sesay, Conteh, Kargbo, Jallow, Adeleke"),
    "EAF": (
        "Juma, Baraka, Otieno, Kamau, Mwangi, Omondi, Kiprono, Eric, Emmanuel, Abebe, Dawit, Tesfaye, Yonas, Haile, Mohamed, Abdi, Hamisi, Salim, Jabari, Zuberi, Mugisha, Nshuti, Andry, Rija, Kibet",
        "Amani, Neema, Zawadi, Imani, Wanjiru, Achieng, Akinyi, Njeri, Nyambura, Wambui, Mercy, Faith, Tigist, Meron, Selam, Aster, Hodan, Ayaan, Fadumo, Asha, Mwajuma, Uwase, Lalao, Tiana, Rehema",
        "Kamau, Mwangi, Otieno, Ochieng, Odhiambo, Kipkemboi, Wanjala, Mutua, Njoroge, Kariuki, Kibet, Cheruiyot, Tadesse, Bekele, Girma, Haile, Tesfaye, Alemu, Mekonnen, Abdi, Farah, Warsame, Mohamud, Habimana, Uwimana, Niyonzima, Mugabo, Rakotomalala, Randriamampionona, Rasoanaivo, Mwakilema, Mushi, Massawe, Lyimo, Wekesa"),
    "SAF": (
        "Sipho, Thabo, Themba, Bongani, Mandla, Lwazi, Sibusiso, Tendai, Tatenda, Farai, Tinashe, Kudzai, Mwila, Chanda, Kondwani, Tumelo, Kagiso, Johan, Pieter, Thulani, Jabulani, Vusi, Kabelo, Sizwe, Tapiwa",
        "Nomvula, Thandiwe, Lindiwe, Zanele, Nokuthula, Palesa, Naledi, Refilwe, Busisiwe, Ayanda, Chipo, Rudo, Nyasha, Tariro, Ruvimbo, Mutinta, Thandeka, Lerato, Dineo, Precious, Buhle, Nandi, Yolanda, Sibongile, Nokwanda",
        "Dlamini, Nkosi, Ndlovu, Khumalo, Mokoena, Mahlangu, Zulu, Mthembu, Sithole, Mkhize, Ngcobo, Moyo, Ncube, Sibanda, Mpofu, Chikwanha, Mutasa, Banda, Phiri, Mwale, Tembo, Zimba, Mbewe, Mwanza, Botha, van der Merwe, Pretorius, Venter, Nel, Molefe, Mokgosi, Shikongo, Nghidinwa, Masilela, Mabuza"),
    "CAF": (
        "Jean-Pierre, Patrice, Serge, Christian, Didier, Fabrice, Junior, Hervé, Blaise, Rodrigue, Thierry, Arsène, Landry, Kevin, Gaël, Brice, Armel, Yannick, Achille, Mahamat, Youssouf, Mbemba, Kalonji, Ilunga, Guy-Roger",
        "Grace, Esther, Ruth, Josiane, Nadège, Chantal, Sylvie, Brigitte, Carine, Gisèle, Mireille, Pascaline, Prisca, Dorcas, Clarisse, Solange, Francine, Aïcha, Hawa, Annie, Ornella, Raïssa, Jolie, Bénédicte, Mariam",
        "Mbala, Kabongo, Tshibangu, Mukendi, Ilunga, Kasongo, Mbuyi, Makiese, Kalala, Mputu, Mavinga, Mbarga, Nguema, Ondo, Essono, Owono, Ndong, Mba, Mouele, Ngoma, Massamba, Bakala, Mabiala, Nzaou, Loemba, Malonga, Samba, Moukoko, Foko, Abakar, Oumar, Dongmo, Fotso, Kamga, Ngono"),
    "PAC": (
        "Sione, Tevita, Viliami, Semisi, Filipo, Iosefa, Tavita, Malakai, Josaia, Apisai, Eroni, Jone, Pita, Mosese, Lui, Koroi, Tomasi, Kalolo, Taniela, Mikaele, Paulo, Ioane, Manu, Kapeni, Sefo",
        "Mele, Losana, Salote, Litia, Sereana, Vasiti, Ofa, Lesieli, Seini, Luseane, Fetu, Malia, Teuila, Sina, Tupou, Adi, Mereani, Akanisi, Talei, Leilani, Kalesi, Asinate, Unaisi, Moana, Lupe",
        "Tuilagi, Fifita, Taufa, Vaipulu, Havili, Latu, Naivalu, Nadolo, Waqa, Tuimavave, Leota, Faleolo, Toleafoa, Soliai, Aumua, Seiuli, Kaufusi, Maka, Mahe, Kapoi, Temu, Kila, Morea, Wari, Tabai, Teiwaki, Kabua, Ngiraked, Tanoa, Vakacegu, Delana, Matai, Naulu, Ravai, Talakai"),
}


def split(s):
    return [x.strip() for x in s.split(",") if x.strip()]
