-- The non-profit document kind of a description (the first by name, when several have it).
CREATE OR REPLACE FUNCTION NeprofitnoPostavke_dokument(opis text) RETURNS uuid LANGUAGE plpgsql STABLE AS $f$
BEGIN
    RETURN (SELECT d.ID FROM NeprofitnoDokumentiKnjizenja d JOIN OpisiDokumenataKnjizenja o ON o.ID = d.OpisDokumentaKnjizenjaID
     WHERE o.Naziv = opis ORDER BY d.Naziv, d.ID LIMIT 1);
END $f$;
