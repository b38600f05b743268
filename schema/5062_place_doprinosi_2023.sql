-- The salary contributions of 2023: the sets of both employee groups from 1.1.2023 with the same
-- items as in 2024 (pension 15 % + 5 % or 20 % out of the pay, health 16,5 % on it) and each
-- contribution's values of 2023, the 2024 rows' rates and payees without the reduction of the
-- pension base, which began in 2024. Only where a database has none of its own before 2024; a
-- new database takes them from its initial data.
INSERT INTO PlacaOsnovniDoprinosiStavke (ZaglavljeID, RedniBroj, VaziOdDatuma, DoprinosIzPlace, IznosDoprinosa,
    BrutoPostotak, NetoPostotak, NajmanjaOsnovica, NajvecaOsnovica, VirmanPrimateljNaziv1Red,
    VirmanPrimateljNaziv2Red, VirmanPrimateljMjesto, VirmanBrojRacunaPrimatelja, VirmanPrimateljModelPravneOsobe,
    VirmanPrimateljPozivNaBrojPravneOsobe, VirmanPrimateljModelFizickeOsobe, VirmanPrimateljPozivNaBrojFizickeOsobe,
    VirmanSifraOpisaPlacanja, VirmanPrimateljSifraNamjeneID)
SELECT S.ZaglavljeID, 0, '2023-01-01', S.DoprinosIzPlace, S.IznosDoprinosa, S.BrutoPostotak, S.NetoPostotak,
       S.NajmanjaOsnovica, S.NajvecaOsnovica, S.VirmanPrimateljNaziv1Red, S.VirmanPrimateljNaziv2Red,
       S.VirmanPrimateljMjesto, S.VirmanBrojRacunaPrimatelja, S.VirmanPrimateljModelPravneOsobe,
       S.VirmanPrimateljPozivNaBrojPravneOsobe, S.VirmanPrimateljModelFizickeOsobe,
       S.VirmanPrimateljPozivNaBrojFizickeOsobe, S.VirmanSifraOpisaPlacanja, S.VirmanPrimateljSifraNamjeneID
  FROM PlacaOsnovniDoprinosiStavke S
  JOIN PlacaOsnovniDoprinosi O ON O.ID = S.ZaglavljeID
 WHERE O.Sifra IN ('izMIO1_punoRV', 'izMIO1s2_punoRV', 'izMIO2_punoRV', 'naZDRAVSTVENO')
   AND S.VaziOdDatuma = '2024-01-01'
   AND NOT EXISTS (SELECT 1 FROM PlacaOsnovniDoprinosiStavke X WHERE X.ZaglavljeID = O.ID AND X.VaziOdDatuma < '2024-01-01');

WITH stari AS (
    SELECT D.ID, D.GrupaDoprinosaID, G.Naziv FROM PlacaDoprinosi D
      JOIN PlacaGrupaDoprinosa G ON G.ID = D.GrupaDoprinosaID
     WHERE G.Naziv IN ('Radnik - I. i II. stup mirovinskog osiguranja', 'Radnik - samo I. stup mirovinskog osiguranja')
       AND D.VaziOdDatuma = '2024-01-01'
       AND NOT EXISTS (SELECT 1 FROM PlacaDoprinosi X WHERE X.GrupaDoprinosaID = D.GrupaDoprinosaID
                                                         AND X.VaziOdDatuma < '2024-01-01')),
novi AS (
    INSERT INTO PlacaDoprinosi (Opis, GrupaDoprinosaID, VaziOdDatuma)
    SELECT Naziv || ' od 1.1.2023.', GrupaDoprinosaID, '2023-01-01' FROM stari
    RETURNING ID, GrupaDoprinosaID)
INSERT INTO PlacaDoprinosiStavke (ZaglavljeID, RedniBroj, OsnovniDoprinosID)
SELECT novi.ID, S.RedniBroj, S.OsnovniDoprinosID
  FROM novi JOIN stari ON stari.GrupaDoprinosaID = novi.GrupaDoprinosaID
  JOIN PlacaDoprinosiStavke S ON S.ZaglavljeID = stari.ID;
