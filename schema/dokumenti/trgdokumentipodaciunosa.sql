-- Who made a goods-document header or line, when and on which server, filled by the database
-- where the writer leaves it empty. The entry forms write only the update time of a new row,
-- which is then its insert time too, so a row not changed since reads as entered (the lists
-- tint a row whose insert and update times differ). Writers that give their own (the sales
-- and stock rules, the imports) keep them. The server is this installation's (the data
-- exchange compares it).
CREATE OR REPLACE FUNCTION trgDokumentiPodaciUnosa() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    NEW.InsertTime := coalesce(NEW.InsertTime, NEW.UpdateTime, localtimestamp);
    NEW.InsertUser := coalesce(NEW.InsertUser, session_user::citext);
    NEW.InsertServer := coalesce(NEW.InsertServer, fn_NazivServera());
    RETURN NEW;
END $$;
