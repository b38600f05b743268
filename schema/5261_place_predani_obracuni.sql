-- A payroll run whose JOPPD return was filed is held against program users while it is closed
-- ("Plaća obračunata"): the filed return marks the runs it was made of (`PredanJOPPD`, filled on
-- upgrade from the returns already recorded), and the run's parameters, its employees' headers,
-- their lines and contribution rows are not added, changed or deleted (`PlacaObracunPredan`,
-- `PlacaRedoviObracunaPredani`). A correction reopens the run on its own path (the right to
-- change a closed run), is calculated again and filed with a correcting return, which closes it.

ALTER TABLE PlacaObracunParametri ADD COLUMN IF NOT EXISTS PredanJOPPD boolean NOT NULL DEFAULT false;

UPDATE PlacaObracunParametri o SET PredanJOPPD = true
  FROM (SELECT DISTINCT j.RadnaOrganizacijaID, lower(btrim(k, ' {}')) AS Kljuc
          FROM PlacaPredaniJOPPD j CROSS JOIN LATERAL unnest(string_to_array(j.ObracuniID, ',')) k) p
 WHERE o.RadnaOrganizacijaID = p.RadnaOrganizacijaID AND o.ID::text = p.Kljuc AND NOT o.PredanJOPPD;

DELETE FROM welmo_putevi.Putevi WHERE Put = 'ispravak_obracuna_place';
INSERT INTO welmo_putevi.Putevi (Put, Modul, Operacija, Pravo) VALUES
    ('ispravak_obracuna_place', 'Plaće', 'Izmjena', 'PlaceIzmjenaObracuna'),
    ('ispravak_obracuna_place', 'Drugi dohoci', 'Izmjena', 'PlaceIzmjenaObracuna');

\i place/placapredanjoppd.sql
DROP TRIGGER IF EXISTS PlacaPredanJOPPD ON PlacaPredaniJOPPD;
CREATE TRIGGER PlacaPredanJOPPD AFTER INSERT ON PlacaPredaniJOPPD
    REFERENCING NEW TABLE AS nova FOR EACH STATEMENT EXECUTE FUNCTION PlacaPredanJOPPD();

\i place/placaobracunpredan.sql
DROP TRIGGER IF EXISTS PlacaObracunPredan ON PlacaObracunParametri;
CREATE TRIGGER PlacaObracunPredan BEFORE UPDATE OR DELETE ON PlacaObracunParametri
    FOR EACH ROW WHEN (OLD.PredanJOPPD AND OLD.PlacaObracunata = 1) EXECUTE FUNCTION PlacaObracunPredan();

\i place/placaredoviobracunapredani.sql
DO $$
DECLARE
    t text;
BEGIN
    FOREACH t IN ARRAY ARRAY['PlacaZaglavlja', 'PlacaStavke', 'PlacaDoprinosiPrometna'] LOOP
        EXECUTE format('DROP TRIGGER IF EXISTS %1$s_predan_unos ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_unos AFTER INSERT ON %1$s REFERENCING NEW TABLE AS nova '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani(); '
                       'DROP TRIGGER IF EXISTS %1$s_predan_izmjena ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_izmjena AFTER UPDATE ON %1$s '
                       'REFERENCING OLD TABLE AS stara NEW TABLE AS nova '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani(); '
                       'DROP TRIGGER IF EXISTS %1$s_predan_brisanje ON %1$s; '
                       'CREATE TRIGGER %1$s_predan_brisanje AFTER DELETE ON %1$s REFERENCING OLD TABLE AS stara '
                       'FOR EACH STATEMENT EXECUTE FUNCTION PlacaRedoviObracunaPredani()', t);
    END LOOP;
END
$$;
