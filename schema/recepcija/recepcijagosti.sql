-- A stay row with its guest's personal data, as reception reads and writes it. The view runs
-- with the caller's rights, so a user without the reception's access reads the stay with empty
-- personal data.
CREATE OR REPLACE VIEW RecepcijaGosti WITH (security_invoker = true) AS
SELECT k.*, o.Spol, o.DatumRodjenja, o.MjestoRodjenja, o.DrzavaRodjenjaID, o.DrzavljanstvoID,
       o.DrzavaPrebivalistaID, o.MjestoPrebivalista, o.AdresaPrebivalista, o.BrojOsobnogDokumenta,
       o.VrstaOsobnogDokumentaID, o.DatumUlaskaUEU, o.GranicniPrijelazID
  FROM PoslovniPartneriKontakti k
  LEFT JOIN RecepcijaOsobniPodaciGostiju o ON o.KontaktID = k.ID;
