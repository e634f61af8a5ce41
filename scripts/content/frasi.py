#!/usr/bin/env python3
"""Writes assets/tables/Frasi.txt, the sentences of the sentence corrector, and checks them.

Every line of the table is one sentence (the table has no header). Elisions are written with the
typographic apostrophe joined to the next word ("l’albero"), as the corrector shows them; its
apostrophe exercise takes the mark out of such a word.
Run: python3 scripts/content/frasi.py
"""

import sys

sys.dont_write_bytecode = True
import frasi_regole as r  # noqa: E402

FRASI = """
La maestra legge una storia ai bambini della classe.
Luca ha dimenticato il quaderno di matematica a casa.
Oggi in classe abbiamo imparato una poesia sulla neve.
Nell’astuccio di Sara ci sono dodici matite colorate.
Il bidello apre il cancello della scuola alle otto.
Durante la ricreazione giochiamo a palla nel cortile.
Chi ha finito il compito può aiutare il compagno.
La lavagna è piena di numeri scritti con il gesso.
Ho temperato la matita perché la punta era rotta.
La maestra ci ha dato un’ora per finire il disegno.
Il mio zaino è pesante perché ci sono tanti libri.
Domani andremo in gita al museo della città.
Marta scrive il suo nome sulla copertina del quaderno.
In palestra facciamo una gara di corsa con i cerchi.
L’insegnante di musica suona la chitarra per noi.
Abbiamo appeso i nostri disegni sulla parete dell’aula.
Giulia ha preso un bel voto nella verifica di scienze.
A mensa oggi c’è la pasta con il pomodoro.
Il banco di Matteo è vicino alla finestra.
Quando suona la campanella, usciamo in fila.
Nella biblioteca della scuola ci sono molti libri di avventura.
Il righello serve per tracciare linee dritte.
Ogni mattina la maestra fa l’appello.
Ho perso la gomma e Anna mi ha prestato la sua.
Le forbici con la punta arrotondata non sono pericolose.
Il direttore è venuto in classe a salutarci.
Sul diario ho scritto i compiti per lunedì.
Francesco è bravo in geografia e conosce tutte le regioni.
La colla è finita e dobbiamo comprarne un’altra.
Abbiamo fatto un cartellone sugli animali del bosco.
In terza impariamo le tabelline a memoria.
Il quaderno a quadretti serve per i calcoli.
Leggere ogni giorno aiuta a scrivere meglio.
La classe di Pietro ha vinto la gara di lettura.
Il computer della scuola è nell’aula accanto.
Con l’acquerello dipingiamo un cielo al tramonto.
La cartella di Elisa è rossa con le stelline gialle.
Il maestro di ginnastica ci insegna a saltare la corda.
Oggi tocca a me cancellare la lavagna.
Abbiamo studiato la storia degli antichi Egizi.
La mamma prepara la colazione per tutta la famiglia.
Il papà accompagna i figli a scuola in macchina.
La nonna fa la torta di mele ogni domenica.
Mio fratello più piccolo ha tre anni.
Il nonno racconta storie di quando era bambino.
In cucina c’è un buon profumo di biscotti.
La zia Rosa abita in un paese di montagna.
Ho apparecchiato la tavola con la tovaglia a quadri.
Mia sorella suona il pianoforte nella sua cameretta.
Il cugino Paolo viene a trovarci sabato.
Dopo cena guardiamo un film tutti insieme.
La lavatrice fa un rumore strano.
La mia cameretta ha le pareti azzurre.
La mamma annaffia le piante del balcone.
Il papà ha riparato la bicicletta di Luca.
Chiudi la porta, per favore, c’è corrente.
Nel frigorifero ci sono il latte e le uova.
La nonna lavora a maglia una sciarpa di lana.
Ho messo le scarpe sporche sullo zerbino.
Mio zio ha un’officina dove ripara le automobili.
La sveglia suona alle sette ogni mattina.
Il bagno è in fondo al corridoio.
La famiglia di Giorgio si è trasferita in città.
In soffitta abbiamo trovato un vecchio baule.
La mamma ha stirato le camicie del papà.
Il divano del salotto è molto comodo.
Mia nonna ha gli occhiali rotondi e i capelli bianchi.
A pranzo mangiamo sempre alla stessa ora.
Il fratello di Marco fa il cuoco in un ristorante.
Il gatto dorme sul cuscino del divano.
Abbiamo festeggiato il compleanno del nonno con una grande torta.
Papà legge il giornale mentre beve il caffè.
Ho aiutato la mamma a sistemare la spesa.
La casa dei nonni ha un giardino con un grande albero.
Il campanello suona: è arrivato il postino!
Mia cugina ha una collezione di conchiglie.
Il bambino dorme nella culla accanto al letto.
La mamma mi ha cucito un bottone sulla giacca.
Stasera la zia ci porta al cinema.
Quando piove, giochiamo in casa con le costruzioni.
Il cane abbaia quando sente un rumore.
La gallina ha fatto un uovo nel pollaio.
Le api volano di fiore in fiore.
Il gatto si arrampica sull’albero del giardino.
Lo scoiattolo raccoglie le ghiande per l’inverno.
La mucca bruca l’erba nel prato.
Il coniglio ha le orecchie lunghe e il pelo morbido.
Il ghiro dorme per tutto l’inverno.
La chiocciola porta la casa sulla schiena.
L’elefante ha una proboscide molto lunga.
I pesci rossi nuotano nell’acquario.
Il leone è chiamato il re della foresta.
La giraffa mangia le foglie degli alberi più alti.
Il cavallo galoppa veloce nella prateria.
Le rondini tornano in primavera.
Il pappagallo ripete le parole che sente.
La volpe è furba e ha la coda folta.
Il gufo esce di notte e dorme di giorno.
Le formiche lavorano insieme per costruire il formicaio.
Il delfino è un animale intelligente e socievole.
Il cucciolo di Anna si chiama Briciola.
Le pecore belano nel recinto.
Il ragno tesse la sua tela tra i rami.
La tartaruga cammina piano piano.
Il picchio batte il becco contro il tronco.
L’orso bruno ama il miele.
La lucertola si scalda al sole sul muretto.
Il lupo ulula alla luna piena.
Le oche starnazzano nello stagno.
La farfalla ha le ali colorate.
La rana salta da una foglia all’altra.
Il criceto corre nella ruota della gabbia.
Il canarino canta nella sua gabbietta.
Il pinguino vive nei mari freddi.
I gattini giocano con un gomitolo di lana.
L’aquila vola alta sopra le montagne.
Il maiale si rotola nel fango.
Il cammello attraversa il deserto senza bere.
La cicogna costruisce il nido sul campanile.
Il serpente striscia silenzioso tra l’erba.
Le lumache escono dopo la pioggia.
Il cane di Giovanni ha un collare rosso.
Il castoro costruisce dighe sul fiume.
La balena è il più grande animale del mare.
Il pettirosso ha una macchia arancione sul petto.
Le zanzare pungono di sera.
Il gallo canta all’alba.
La scimmia salta di ramo in ramo.
Il ghepardo è l’animale più veloce della terra.
La medusa è trasparente come il vetro.
In autunno le foglie cadono dagli alberi.
D’inverno la neve copre i tetti delle case.
In primavera sbocciano i primi fiori.
D’estate andiamo al mare con gli zii.
Il sole splende alto nel cielo.
Stanotte è caduta tanta pioggia.
Il vento soffia forte e muove le foglie.
Sulla cima della montagna c’è ancora la neve.
Il fiume scorre tra le colline verdi.
Dopo il temporale è apparso l’arcobaleno.
Nel bosco crescono i funghi e le fragole.
Il lago è ghiacciato e i bambini pattinano.
La nebbia copre la pianura.
Le stelle brillano nel cielo di notte.
La luna stasera è piena e luminosa.
Le nuvole grigie annunciano un temporale.
In giardino sono sbocciate le rose.
Il mare oggi è calmo e trasparente.
Le onde si infrangono sugli scogli.
La pioggia bagna la terra del campo.
Il contadino semina il grano nel campo.
Gli alberi da frutto sono pieni di ciliegie.
Il ruscello gorgoglia tra i sassi.
In montagna l’aria è fresca e pulita.
Il tramonto colora il cielo di rosso.
Le foglie secche scricchiolano sotto le scarpe.
L’estate è la stagione più calda dell’anno.
Nell’orto crescono le zucchine e i pomodori.
Il girasole si gira verso il sole.
La grandine ha rovinato i fiori del balcone.
La quercia è un albero forte e robusto.
Sul prato ci sono tante margherite.
Il vulcano erutta lava e cenere.
La cascata fa un rumore fortissimo.
In inverno le giornate sono corte.
La rugiada bagna l’erba al mattino.
Il ghiaccio si scioglie al sole.
Il deserto è caldo di giorno e freddo di notte.
Le castagne cadono dai rami in ottobre.
Nel cielo passa uno stormo di uccelli.
A colazione bevo il latte con i biscotti.
La pizza margherita è la mia preferita.
Il gelato al cioccolato si scioglie in fretta.
La mamma taglia il pane con il coltello.
Ho mangiato una mela rossa e succosa.
Il cuoco prepara gli spaghetti al pomodoro.
Per merenda ho un panino con il prosciutto.
Bevo sempre un bicchiere d’acqua prima di dormire.
La nonna cucina le polpette con il sugo.
Le arance sono piene di vitamine.
Ho sbucciato una banana matura.
Il formaggio grattugiato va sulla pasta.
Lo zucchero rende dolce il tè.
La zuppa di verdure è calda e buona.
Il fornaio cuoce il pane nel forno.
La torta al cioccolato è pronta.
Ho messo l’olio nell’insalata.
Il cucchiaio serve per mangiare la minestra.
Le fragole con la panna sono deliziose.
Al mercato compriamo la frutta e la verdura.
Il pasticciere decora la torta con la panna.
La marmellata di albicocche è dolcissima.
Ho versato il succo nel bicchiere.
Il pesce fritto mi piace tanto.
Mangio le carote crude a merenda.
Il minestrone ha tante verdure diverse.
Il miele delle api è dolce e denso.
Ho rovesciato il latte sulla tovaglia.
Il pane appena sfornato è croccante.
Il caffè della mattina è per i grandi.
Le lasagne della nonna sono famose in tutta la famiglia.
Il cocomero d’estate è fresco e pieno d’acqua.
Ho assaggiato un piatto nuovo al ristorante.
La forchetta va a sinistra del piatto.
La mozzarella è fatta con il latte.
Il cioccolato fondente è leggermente amaro.
La cena è pronta: a tavola!
Il cuoco indossa un cappello bianco.
La nonna conserva la frutta in barattoli di vetro.
Mangiamo la polenta quando fa freddo.
Il pallone è finito oltre la rete.
Giochiamo a nascondino nel parco.
Marco tira un calcio al pallone.
La squadra di pallavolo si allena il martedì.
Ho vinto la partita a scacchi con il nonno.
Sara va in piscina due volte alla settimana.
Il portiere ha parato un rigore.
Andiamo in bicicletta lungo il fiume.
Le bambine saltano la corda in cortile.
Il mio aquilone vola altissimo.
Chi arriva primo vince una medaglia.
Abbiamo costruito un castello di sabbia.
Gioco con i mattoncini colorati.
La palla rimbalza sul pavimento.
Il campo da calcio è bagnato dalla pioggia.
Francesca fa danza classica da due anni.
In inverno andiamo a sciare in montagna.
Lo scivolo del parco è molto alto.
Ho perso una pedina del gioco dell’oca.
La mia squadra ha segnato tre gol.
Lorenzo nuota velocissimo nella corsia centrale.
Con le carte facciamo un castello.
Il tennis si gioca con la racchetta.
La corsa campestre è domenica mattina.
Giochiamo a mosca cieca in giardino.
Il pattinaggio sul ghiaccio è divertente.
L’allenatore fischia la fine della partita.
La bambola di Lucia ha un vestito azzurro.
Il trenino elettrico gira intorno all’albero di Natale.
Al parco c’è un’altalena nuova.
Il treno parte dal binario numero tre.
L’autobus si ferma davanti alla scuola.
Il vigile dirige il traffico all’incrocio.
Il semaforo è rosso: dobbiamo aspettare.
La farmacia è aperta anche di notte.
Il panettiere apre il negozio all’alba.
Il postino consegna le lettere e i pacchi.
Il dottore visita i bambini malati.
I pompieri hanno spento l’incendio.
L’aereo atterra all’aeroporto.
La nave è partita dal porto di Genova.
Il meccanico cambia le gomme della macchina.
Il negozio di giocattoli è in piazza.
In città ci sono tante macchine e poco verde.
Il sindaco ha inaugurato il nuovo parco.
Il muratore costruisce un muro di mattoni.
Il giardiniere pota le siepi del parco.
La biblioteca comunale presta libri a tutti.
Il pescatore ripara le reti sulla spiaggia.
L’infermiera misura la febbre al bambino.
La metropolitana corre sotto le strade.
Il pasticciere prepara i cannoli.
Il contadino raccoglie l’uva nella vigna.
Il veterinario cura gli animali.
Il fruttivendolo vende mele e pere.
Sulle strisce pedonali le macchine si fermano.
Il ponte attraversa il fiume.
Il campanile della chiesa è altissimo.
La piazza è piena di gente per la festa.
L’ambulanza corre a sirene spiegate.
Il pilota saluta i passeggeri.
Il calzolaio ripara le scarpe rotte.
Il sarto cuce un vestito elegante.
Il bibliotecario mette in ordine i libri.
Il tram passa ogni dieci minuti.
Il parcheggio è pieno di macchine.
L’edicola vende giornali e fumetti.
Il barbiere taglia i capelli al nonno.
Il museo è chiuso il lunedì.
Lo spazzino pulisce le strade all’alba.
Mi lavo le mani prima di mangiare.
Mi sono sbucciato un ginocchio cadendo.
Ho mal di denti e vado dal dentista.
Mi lavo i denti dopo ogni pasto.
Le mie orecchie sentono la musica.
Con gli occhi vediamo i colori.
Ho la febbre e resto a letto.
Il cuore batte forte dopo la corsa.
Quando sono felice, sorrido.
Ho paura dei tuoni.
Sono triste perché il mio amico è partito.
Anna è arrabbiata con il fratello.
Luca è timido e parla poco.
La mia amica del cuore si chiama Chiara.
Abbiamo fatto pace dopo il litigio.
Mi emoziono quando salgo sul palco.
Dormire bene aiuta a crescere sani.
Bisogna bere tanta acqua quando fa caldo.
Il naso serve per sentire gli odori.
Mi fa male la pancia perché ho mangiato troppo.
L’ape raccoglie il nettare dei fiori.
L’anatra nuota con i suoi anatroccoli.
Nell’armadio ci sono i maglioni di lana.
Sull’isola c’è un faro bianco.
Dall’alto della torre si vede tutta la città.
L’orologio della piazza segna le cinque.
Quest’anno andrò in quarta.
Un’amica di mia madre fa la pittrice.
L’ombrello è rimasto nell’ingresso.
Il grappolo d’uva è maturo e dolce.
L’usignolo canta nel bosco di notte.
All’improvviso si è spenta la luce.
L’inverno scorso è nevicato tanto.
C’era una volta un re molto buono.
Dov’è finito il mio cappello?
Com’è bello il mare al tramonto!
L’uovo di Pasqua ha una sorpresa dentro.
Mezz’ora fa è arrivato lo zio.
Anch’io voglio venire al parco!
L’acqua del torrente è gelida.
L’erba del prato è alta e verde.
L’insalata dell’orto è freschissima.
L’autunno porta le castagne e i funghi.
Nell’aula di scienze c’è uno scheletro di plastica.
L’arcobaleno ha sette colori.
Ho messo l’astuccio nello zaino.
L’inchiostro della penna è blu.
Un’aquila ha fatto il nido sulla roccia.
L’isola è circondata dal mare.
Sull’albero c’è un nido di passeri.
Dall’autobus sono scesi molti turisti.
L’elicottero vola sopra la città.
Il nonno va all’orto ogni mattina.
L’ospedale è vicino alla stazione.
Nell’erba alta si nasconde un grillo.
L’impronta del cane è rimasta sulla sabbia.
L’aeroplano di carta è volato fuori dalla finestra.
Quell’albero ha più di cento anni.
Bell’idea: facciamo una torta insieme!
L’orsetto di peluche è sul letto.
Alla festa c’erano palloncini di tutti i colori.
L’oca bianca cammina dietro al contadino.
L’amico di Pietro viene dalla Francia.
L’estate scorsa sono andato in campeggio.
La maestra ha letto l’inizio del racconto.
L’acquazzone è arrivato all’improvviso.
Nell’ultima pagina c’è la soluzione del gioco.
L’indirizzo è scritto sulla busta.
Ho visto un’oca nel laghetto del parco.
Nell’intervallo mangio la merenda.
Il papà di Luca è più alto del mio.
Lunedì andremo in piscina con la classe.
Perché il cielo è azzurro?
La città di notte è piena di luci.
Martedì la maestra interrogherà in storia.
Il caffè è troppo caldo da bere.
Mercoledì pomeriggio vado a lezione di chitarra.
Giovedì c’è il mercato in piazza.
Venerdì sera mangeremo la pizza.
Domani sarà una bella giornata di sole.
Il nonno andrà dal medico giovedì mattina.
Così impari a non correre sulle scale!
Però oggi piove e non possiamo uscire.
La libertà è un diritto di tutti.
La bontà della nonna è conosciuta da tutti.
Il mio papà lavora in un’altra città.
Da grande farò il veterinario.
Partirò per le vacanze a luglio.
La metà della torta è già finita.
Il colibrì è un uccello piccolissimo.
La felicità si trova nelle piccole cose.
Il tiramisù della zia è buonissimo.
Perché non vieni a giocare con noi?
Il falò sulla spiaggia illumina la notte.
La novità di oggi è una gita al lago.
Il bebè dorme nel passeggino.
Laggiù si vede il campanile del paese.
Lassù sulla montagna fa freddo.
Il papà mi porterà al circo sabato.
Sarà difficile finire il puzzle entro sera.
La verità è sempre la scelta migliore.
Il comò della nonna ha quattro cassetti.
Il sofà del salotto è rosso.
Il purè di patate è morbido.
Il lupo mangiò la nonna di Cappuccetto Rosso.
Il principe salì sul cavallo bianco e partì.
La strega preparò una pozione magica.
Cenerentola perse la scarpetta sulla scalinata del palazzo.
Il gatto con gli stivali aiutò il suo padrone.
Pinocchio mentì e il naso gli crebbe.
Il principe trovò la principessa addormentata.
Il lupo bussò alla porta dei tre porcellini.
Il re chiamò tutti i cavalieri del regno.
Biancaneve mangiò la mela avvelenata.
Il cagnolino corse incontro al padrone e gli saltò addosso.
Il vento soffiò così forte che il cappello volò via.
Il bambino guardò fuori e vide la neve.
Il nonno ha compiuto ottant’anni.
Perciò abbiamo deciso di restare a casa.
Andrò a trovare la nonna dopo la scuola.
Il treno arriverà in ritardo di dieci minuti.
Venerdì porterò a scuola il mio libro preferito.
Chissà che tempo farà domani!
Il maestro spiegherà la lezione di nuovo.
Sabato pomeriggio verrà a trovarci la zia.
Quando sarò grande, viaggerò per il mondo.
La mia città ha un castello antico.
Ci vediamo lunedì mattina davanti al cancello.
La famiglia di Chiara ha un cane e un coniglio.
Le foglie dell’albero sono gialle e rosse.
Il figlio del fornaio si chiama Paolo.
Ho bevuto un bicchiere di aranciata.
La sveglia ha suonato troppo presto.
Metti la sciarpa perché fa freddo.
Il ghiacciolo alla fragola è il mio preferito.
Ho perso la chiave della bicicletta.
Il chiodo è storto e non entra nel legno.
La chiesa del paese ha una campana grande.
Chiudi bene il barattolo della marmellata.
Il coniglio rosicchia una carota.
Ho una maglia nuova con le strisce.
La bottiglia dell’acqua è vuota.
Mi piace pattinare sul ghiaccio.
Il nonno si asciuga le mani con l’asciugamano.
Il prosciutto crudo è salato.
La conchiglia ha la forma di un ventaglio.
Lascio la giacca sull’attaccapanni.
Il guscio della noce è duro.
La ghianda è il frutto della quercia.
L’unghia del gatto è affilata.
La scienziata osserva le cellule al microscopio.
Il cielo è chiaro e senza nuvole.
Il pirata della storia ha una benda sull’occhio.
Mi sono guardato allo specchio.
La paglia è nella stalla per le mucche.
Il mese di luglio è molto caldo.
Ho scelto il foglio più grande per disegnare.
La vecchia casa ha le finestre rotte.
Il bicchiere è caduto e si è rotto.
Il consiglio della maestra è di leggere ogni sera.
Gli occhiali del nonno sono sul tavolo.
La medaglia d’oro è andata a Sofia.
Sono stanco e ho tanto sonno.
Mi sono bagnato nella pozzanghera.
Il cucchiaino è nella tazza del latte.
Chiedi scusa alla tua compagna.
Il gattino si è nascosto sotto il letto.
Luca fa la doccia con l’acqua calda.
Lo scoiattolo ha una coda folta.
Ho appoggiato il quadro contro la parete.
L’orecchio del coniglio è lungo.
La tovaglia a quadretti è sul tavolo del giardino.
La ciliegia matura è rossa e dolce.
Le orecchie del cane sono morbide.
Il ragno si è calato dal soffitto con il suo filo.
Scegli il colore che preferisci.
Il disegno del castello è bellissimo.
Il bagnino controlla i bambini in acqua.
La montagna è coperta di neve.
Il cigno bianco scivola sull’acqua del lago.
Il sogno di Giorgio è diventare astronauta.
Il ragno ha otto zampe.
La lavagna è pulita e pronta per la lezione.
Ogni giorno scrivo una pagina del mio diario.
Il legno del tavolo è di noce.
Il compagno di banco mi presta il righello.
L’acqua del mare è salata.
Ho quattro quaderni nuovi nello zaino.
Il cuoco assaggia la salsa con il cucchiaio.
La scuola inizia a settembre.
Il cuore della mamma è grande.
Quando arriva l’estate, andiamo al mare.
Questo quadro è stato dipinto da mio zio.
La squadra ha vinto il torneo.
Il cuscino è morbido e profumato.
Mio cugino è curioso e fa sempre domande.
Dopo la corsa ho bevuto un sorso d’acqua.
Il cucciolo di cane gioca con la palla.
La cucina della nonna è piccola ma accogliente.
Nell’acquario nuotano cinque pesci rossi.
In classe siamo in ventiquattro.
Il cuculo canta nel bosco.
La mucca dà il latte e il vitellino lo beve.
Il cubo ha sei facce uguali.
La cuffia mi tiene calde le orecchie.
Le oche del cortile sono quattro.
Quel vestito è troppo scuro per l’estate.
Il liquido nella bottiglia è trasparente.
Il lago è tranquillo e silenzioso.
Il bambino dorme tranquillo nella culla.
La neve cade e tutto diventa quieto.
Abbiamo giocato a palla in cinque.
Ovunque guardo vedo alberi in fiore.
Sono quasi le otto: è ora di andare a scuola!
Chiunque può partecipare alla gara.
Il quadrato ha quattro lati uguali.
Nel quartiere hanno aperto una nuova biblioteca.
Il cuoio della cartella è morbido.
Il cielo diventa scuro prima del temporale.
Cuciniamo insieme una torta di carote.
Il sacco della spesa è pesante.
Il cane scuote il pelo bagnato.
Il cavaliere ha un elmo e uno scudo.
L’equilibrista cammina sul filo.
Dove hai messo la cucitrice?
Ho un cane di nome Fido.
Hai visto il mio astuccio?
Marco ha la febbre e non viene a scuola.
I bambini hanno costruito una capanna.
Ho fame: che cosa c’è da mangiare?
Hai già fatto i compiti?
La mia amica ha un gatto nero.
Le nonne hanno preparato i dolci per la festa.
Ho letto un libro sulle stelle.
Hai ragione, ho sbagliato io.
Giulia ha paura del buio.
I miei compagni hanno vinto la gara.
Ho trovato una moneta per terra.
Hai una penna da prestarmi?
Il papà ha comprato il giornale.
Gli uccellini hanno fatto il nido sul balcone.
Ho sete: mi dai un bicchiere d’acqua?
Hai sentito che temporale?
Il cane ha scavato una buca in giardino.
I nonni hanno una casa al mare.
Ho freddo alle mani.
Hai messo la giacca?
Anna ha i capelli ricci e neri.
I bambini hanno fatto un pupazzo di neve.
Ho dimenticato l’ombrello a scuola.
Hai chiuso la finestra?
Il gatto ha rovesciato il vaso.
Hanno chiamato il dottore per il nonno.
Ho aiutato il compagno a fare i compiti.
Chi ha mangiato l’ultimo biscotto?
Ho caldo e mi tolgo la felpa.
Hai finito di giocare?
La farfalla ha le ali leggere.
I ragazzi hanno giocato fino a sera.
Ho ricevuto una lettera dalla mia amica.
Hai visto che bella luna?
Il maestro ha corretto i nostri compiti.
Hanno aperto una gelateria vicino a casa.
Ho scritto una poesia per la mamma.
Hai bisogno di aiuto?
Vado a scuola a piedi.
Vuoi il succo o l’aranciata?
Porto i fiori ai nonni.
Quest’anno passiamo il Natale in montagna.
L’anno prossimo andrò in quinta.
Il cielo è sereno e il sole è caldo.
Il gelato alla crema è il preferito di Luca.
Oggi è il giorno del mio compleanno.
La cena è pronta alle otto.
Il cinema del paese è chiuso per lavori.
Il giardino è pieno di fiori gialli.
La bicicletta nuova è rossa e bianca.
Ho dato da mangiare ai pesci.
Vuoi giocare a carte o a dama?
La gente aspetta l’autobus alla fermata.
La luce del faro illumina il mare.
La voce della maestra è dolce.
Il gigante della fiaba è buono.
Il cibo del gatto è nella ciotola.
Ho disegnato un cerchio con il compasso.
La giacca di Giorgio è appesa alla sedia.
Il ciclista pedala in salita.
Il gioco dell’oca si fa con i dadi.
Ci sono cinque ciliegie nel piatto.
Il gelataio ha venti gusti diversi.
I genitori aspettano i figli all’uscita.
Il cervo ha le corna ramificate.
La cicala canta d’estate.
La gita alla fattoria è stata divertente.
Ho regalato un giocattolo ai bambini dell’asilo.
Il cerotto copre il graffio sul braccio.
La vicina di casa ha un gatto grigio.
Il cioccolato caldo è perfetto d’inverno.
Ogni mattina faccio colazione con i cereali.
Il giornalista fa una domanda al sindaco.
Il cielo di notte è pieno di stelle.
Luca o Marco: chi vuole cominciare?
Ho prestato i pennarelli ai compagni.
Il gelo di questa notte ha ghiacciato il lago.
Giriamo a destra o a sinistra?
La mamma mette il latte nella tazza.
Babbo Natale porta i regali ai bambini buoni.
Il gatto rincorre il topo in cantina.
La nonna ha fatto le frittelle di carnevale.
Il palloncino è volato via.
Il cappello del mago è pieno di stelle.
La bambina accarezza il gattino.
Il ferro da stiro è caldo.
La cattedra della maestra è in ordine.
La pizza è appena uscita dal forno.
Il cassetto della scrivania è pieno di matite.
Mettiamo le tazze nella lavastoviglie.
Il sasso è caduto nello stagno.
Il bosco è pieno di alberi altissimi.
Il battello attraversa il lago.
Ho messo la lettera nella cassetta della posta.
Il tetto della casa è coperto di tegole.
Il pollo arrosto ha un buon profumo.
Il gomitolo di lana è rotolato sotto il divano.
Le farfalle volano sul prato fiorito.
La bottega del falegname profuma di legno.
La giraffa allunga il collo per mangiare.
Il pupazzo di neve ha una carota come naso.
La mamma accende la lampada sul comodino.
Il cavallo beve l’acqua dall’abbeveratoio.
Mi piace ascoltare la musica.
La zanzara mi ha punto sul braccio.
Il mappamondo gira su sé stesso.
La carrozza di Cenerentola era una zucca.
Le tessere del puzzle sono sparse sul tappeto.
Il ruscello scorre veloce verso valle.
La gazza ruba gli oggetti luccicanti.
Il pizzaiolo lancia la pasta in aria.
Il mattone è pesante e ruvido.
Il cappotto nuovo è caldo e comodo.
Sotto il letto c’è una scatola di giocattoli.
Le galline beccano il grano nell’aia.
Il bruco diventerà una farfalla.
La mamma ha raccolto le mele mature.
Il cielo si è riempito di nuvole.
I bambini applaudono alla fine dello spettacolo.
La fattoria ha una stalla con tante mucche.
Il bollitore fischia quando l’acqua bolle.
La mia penna stilografica è nuova.
Papà ha acceso il camino.
Oggi il cielo è coperto e fa fresco.
La chitarra ha sei corde.
Il tamburo fa un suono forte.
La cassa della frutta è piena di pesche.
La festa di carnevale è la prossima settimana.
Il ciuccio del fratellino è caduto per terra.
Il giullare fa ridere il re.
La scintilla ha acceso il fuoco.
Perché la scuola è chiusa oggi?
Lunedì la squadra si allena in palestra.
Con il filtro l’acqua della piscina sarà sempre pulita.
La città si sveglia quando sorge il sole.
Giovedì la nonna cucinerà le lasagne per tutti.
Il papà tornerà dal lavoro alle sei.
Sarà quasi mezzogiorno quando arriveremo al lago.
Però la chiave della cantina non si trova.
Il cuoco preparerà una zuppa di legumi.
Domani la classe quarta andrà a visitare la fattoria.
La nostra città ha quattro ponti sul fiume.
Perché hai lasciato la finestra aperta?
Questa volta toccherà a me scegliere il gioco.
Il cucciolo dormirà nella sua cuccia.
La felicità di Anna si vede dal suo sorriso.
Venerdì andremo a vedere l’acquario della città.
La curiosità è la qualità dei veri scienziati.
La qualità del pane dipende dalla farina.
Il pagliaccio farà ridere tutti i bambini.
La maestra chiederà a ciascuno di leggere una pagina.
L’acqua diventerà ghiaccio se fa molto freddo.
Chiuderò la porta a chiave quando uscirò.
La ghiaia del vialetto scricchiola sotto le ruote.
Il cucchiaio d’argento è nel cassetto della cucina.
La squadra blu vincerà la partita di sicuro.
L’asciugamano bagnato è sul termosifone.
Il prosciutto e il formaggio sono nel frigorifero.
La coniglietta scava una tana nel prato.
Il vecchio orologio del nonno fa tic tac.
Il ginocchio di Luca è guarito presto.
La chiocciola esce dal guscio quando piove.
Sulla spiaggia raccogliamo conchiglie bianche e rosa.
La biscia nuota veloce nello stagno.
Il fruscio delle foglie ci fa compagnia.
Lo sciatore scende veloce lungo la pista.
Il secchio pieno d’acqua è pesante.
La macchia sulla maglietta non va via.
Il coniglietto si nasconde dietro il cespuglio.
Il finocchio è una verdura croccante.
La vecchietta porta la spesa a casa.
Il chiosco dei gelati apre a maggio.
La scienza ci aiuta a capire il mondo.
Chiacchierare in classe disturba i compagni.
Ho una voglia matta di gelato.
La quercia perde le foglie in autunno.
Il cuoco ha acceso il fuoco sotto la pentola.
La squadra di calcio si allena nel campo della scuola.
La zucca di Cenerentola diventò una carrozza.
Il cucciolo di gatto miagolò tutta la notte.
Il principe si inchinò davanti alla regina.
La lumaca arrivò per ultima alla gara.
Il re regalò una collana alla principessa.
L’acqua del lago sembrava uno specchio.
La nonna ci raccontò una fiaba prima di dormire.
Pollicino lasciò cadere le briciole di pane.
Il quaderno di Giulia è sempre in ordine.
Le quattro stagioni sono primavera, estate, autunno e inverno.
Il cuscino del divano è di velluto.
Il curioso gattino annusa ogni cosa.
Il quadrifoglio porta fortuna.
La sciarpa della nonna è lunghissima.
Quest’estate andrò in vacanza in una città d’arte.
Perché piangi? Ti sei fatto male?
Il colibrì succhia il nettare dei fiori.
Il menù della mensa cambia ogni settimana.
Lunedì comincerà la nuova scuola di danza.
Il bambino più curioso della classe fa mille domande.
La tribù del racconto viveva vicino al fiume.
Ventitré bambini partecipano alla recita.
Il gattino è salito sul comò della camera.
Il cacciatore trovò il lupo che dormiva.
Nessuno sa perché il gatto sia scappato.
La maestra spiegò la lezione con un esempio.
Mio fratello imparò a nuotare l’estate scorsa.
La principessa si svegliò dopo cento anni.
La città di Venezia è costruita sull’acqua.
Qualcuno ha lasciato la luce accesa.
Il papà accenderà il fuoco nel camino.
Dove andrà la classe in gita quest’anno?
La maestra ci leggerà una fiaba dopo la merenda.
Il vento porterà via le nuvole.
Quando finirò i compiti, giocherò in giardino.
Il cuoco taglierà la carne a pezzetti.
Il gattino si sveglierà tra poco.
La bambina sceglierà il gelato alla fragola.
Il nonno ci porterà a raccogliere le castagne.
Lo scoiattolo nasconderà le ghiande sotto le foglie.
Il contadino innaffierà l’orto questa sera.
La civetta volò sul ramo più alto.
La ricreazione durerà mezz’ora.
Il pulcino uscì dall’uovo.
""".strip().splitlines()


def controlla(frasi):
    errori = []
    viste = set()
    for n, f in enumerate(frasi, 1):
        for p in r.controlla_testo_frase(f):
            errori.append(f"riga {n} {f!r}: {p}")
        if f in viste:
            errori.append(f"riga {n} {f!r}: frase ripetuta")
        viste.add(f)
        if len(f.split(" ")) > 14:
            errori.append(f"riga {n} {f!r}: frase troppo lunga per la primaria")
        if "po" + r.APOSTROFO in f:
            errori.append(f"riga {n} {f!r}: 'po’' non è un’elisione seguita da parola")
    if len(frasi) < 600:
        errori.append(f"solo {len(frasi)} frasi, ne servono almeno 600")
    return errori


def statistiche(frasi):
    errori = []
    print(f"Frasi: {len(frasi)} righe")
    print(f"{'tipo di errore':28} {'1 err.':>7} {'2 err.':>7} {'3 err.':>7} {'modif.':>7}")
    for tipo, nome in r.TIPI.items():
        conteggi = [sum(r.idonea(f, tipo, v) for f in frasi) for v in (1, 2, 3)]
        vere = sum(r.idonea_davvero(f, tipo) for f in frasi)
        print(f"{nome:28} {conteggi[0]:7} {conteggi[1]:7} {conteggi[2]:7} {vere:7}")
        if conteggi[0] < 99 or vere < 99:
            errori.append(f"tipo {nome}: solo {conteggi[0]} frasi idonee ({vere} modificabili)")
    per_lettera = {l: sum(r.idonea(f, (2, 1), 1, l) for f in frasi) for l in r.LETTERE_DOPPIE}
    print("Doppie per lettera:", " ".join(f"{l}={n}" for l, n in per_lettera.items()))
    return errori


def main():
    frasi = [f for f in FRASI if f]
    errori = controlla(frasi)
    errori += statistiche(frasi)
    r.esci_se(errori)
    percorso = r.scrivi_tabella("Frasi.txt", [[f] for f in frasi])
    print("scritto", percorso)


if __name__ == "__main__":
    main()
